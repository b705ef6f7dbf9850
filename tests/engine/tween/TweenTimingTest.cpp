// When tweens complete, in game time under different time scales.

#include <cmath>
#include <limits>
#include <vector>

#include "TweenFixture.h"

using engine::Time;
using engine::Tweens;
using TweenTiming = TweenTest;

namespace {
// Expected frames follow from the game time per frame: at scale 3 a frame covers 0.05 s, so 0.5 s
// takes 10 frames and 2.2 s takes 44. The turn runs during a hop and adds no length.
struct ScaleCase {
    float timeScale;
    long jumpFrames;      // a 0.5 s jump
    long sequenceFrames;  // three 0.4 s hops, a turn and a 1 s landing pause: 2.2 s
};
const ScaleCase kScales[] = {{1.0f, 30, 132}, {3.0f, 10, 44}};
}  // namespace

TEST_F(TweenTiming, JumpCompletesInTheFrameGameTimeReachesItsDuration) {
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(c.timeScale);
        // Expected frame numbers are absolute, so the second case depends on the frame count
        // starting over here.
        engine::Engine::Reset();
        Time::SetTimeScale(c.timeScale);
        auto* token = Make("token", {0, 0, 0});
        long doneFrame = -1;
        float doneTime = -1;
        Tweens::Jump(token->GetTransform(), {3, 0.5f, -2}, 1.5f, 2, 0.5f).OnComplete([&] {
            doneFrame = Time::frameCount();
            doneTime = Time::time();
        });

        // Stops one frame short, to prove the jump does not finish early; the single frame after
        // it must then finish it.
        Frames(static_cast<int>(c.jumpFrames) - 1);
        EXPECT_EQ(doneFrame, -1);
        EXPECT_NE(token->GetTransform().position(), glm::vec3(3, 0.5f, -2));
        Frames(1);
        EXPECT_EQ(doneFrame, c.jumpFrames);
        // Game time read inside the callback is that of the completing frame, 0.5 s under both
        // scales.
        EXPECT_NEAR(doneTime, 0.5f, 1e-4f);
        EXPECT_EQ(token->GetTransform().position(), glm::vec3(3, 0.5f, -2));
    }
}

TEST_F(TweenTiming, StepSequenceLandsAfterHopsAndPauseUnderEveryTimeScale) {
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(c.timeScale);
        engine::Engine::Reset();
        Time::SetTimeScale(c.timeScale);
        auto* token = Make("token");
        long landedFrame = -1;
        const glm::vec3 squares[] = {{1, 0, 0}, {2, 0, 0}, {2, 0, 1}};
        auto seq = Tweens::Sequence();
        for (int i = 0; i < 3; ++i) {
            seq.Append(Tweens::Jump(token->GetTransform(), squares[i], 0.3f, 1, 0.4f));
            // Join attaches to the tween appended last, so it has to come right after the second
            // hop; the turn then runs from 0.4 to 0.8 s.
            if (i == 1) seq.Join(Tweens::Rotate(token->GetTransform(), {0, 90, 0}, 0.4f));
        }
        seq.SetEase(engine::Ease::LINEAR).AppendInterval(1.0f).OnComplete([&] {
            landedFrame = Time::frameCount();
        });
        EXPECT_FLOAT_EQ(seq.Duration(), 2.2f);

        // The hops end at 1.2 s and the pause at 2.2 s, so one frame before the end the token
        // already rests on the last square while the completion is still pending.
        Frames(static_cast<int>(c.sequenceFrames) - 1);
        EXPECT_EQ(landedFrame, -1);
        EXPECT_EQ(token->GetTransform().position(), squares[2]);  // hops done, pausing
        Frames(1);
        EXPECT_EQ(landedFrame, c.sequenceFrames);
        EXPECT_EQ(token->GetTransform().eulerAngles().y, 90.0f);
    }
}

TEST_F(TweenTiming, TimeScaleChangedMidwayAppliesToTheRest) {
    auto* box = Make("box");
    long doneFrame = -1;
    Tweens::Move(box->GetTransform(), {1, 0, 0}, 0.5f).OnComplete([&] {
        doneFrame = Time::frameCount();
    });
    Frames(15);  // 0.25 s at scale 1
    Time::SetTimeScale(3);
    // Four frames at scale 3 add 0.2 s, making 0.45 s in total, still short of 0.5 s.
    Frames(4);
    EXPECT_EQ(doneFrame, -1);
    Frames(1);  // 5 frames of 0.05 s cover the other 0.25 s
    EXPECT_EQ(doneFrame, 20);

    // At scale 0 a frame adds no game time, so even a short wait makes no progress over 100
    // frames.
    Time::SetTimeScale(0);
    bool waited = false;
    Tweens::Wait(0.1f, [&] { waited = true; });
    Frames(100);
    EXPECT_FALSE(waited);  // game time stands still
}

TEST_F(TweenTiming, TweenStartedDuringUpdateCountsFromThatFramesTime) {
    auto* card = Make("card");
    std::vector<long> events;
    card->AddComponent<UpdateHook>([&] {
        // The hook runs in each update; this limits it to one frame, so a single wait is started.
        if (Time::frameCount() != 5) return;
        events.push_back(Time::frameCount());
        Tweens::Wait(0.5f, [&] { events.push_back(Time::frameCount()); });
    });
    Frames(40);
    // ASSERT rather than EXPECT, because the next line indexes both entries.
    ASSERT_EQ(events.size(), 2u);
    // If the step of the frame that created the wait counted towards it, the gap would be 29.
    EXPECT_EQ(events[1] - events[0], 30);  // 0.5 s of frames after the frame it was made in
}

// The second wait is created while the first completes in frame 30 and counts from that frame's
// time. Starting it one frame later would end it at 61.
TEST_F(TweenTiming, CallbackStartingATweenChainsWithoutLosingAFrame) {
    std::vector<long> frames;
    Tweens::Wait(0.5f, [&] {
        frames.push_back(Time::frameCount());
        Tweens::Wait(0.5f, [&] { frames.push_back(Time::frameCount()); });
    });
    Frames(70);
    EXPECT_EQ(frames, (std::vector<long>{30, 60}));
}

// NaN fails every ordered comparison, so a plain check for zero or less would let it through and
// the tween might never end.
TEST_F(TweenTiming, ZeroNegativeAndNanDurationsLandOnTheNextFrame) {
    for (float duration : {0.0f, -1.0f, std::nanf("")}) {
        SCOPED_TRACE(duration);
        engine::Engine::Reset();
        auto* box = Make("box");
        int completions = 0;
        Tweens::Scale(box->GetTransform(), 2.0f, duration).OnComplete([&] { ++completions; });
        EXPECT_EQ(box->GetTransform().localScale(), glm::vec3(1));  // nothing happens at once
        // More frames than needed, so that a completion firing again would show up in the count.
        Frames(3);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(box->GetTransform().localScale(), glm::vec3(2));
    }
}

// The speed knob: the same step sequence under speeds 1, 2 and instant, callbacks in order;
// the game clock and endless loops keep their pace, and a reset brings speed 1 back.
TEST_F(TweenTiming, SpeedScalesTweensButNotTheClockAndInstantEndsThemInOneStep) {
    // Speed divides the tween's length: 2.2 s takes 132 frames at speed 1 and 66 at speed 2, while
    // instant needs a single frame whatever the length.
    struct SpeedCase {
        float speed;
        long landedFrame;  // the 2.2 s sequence made in frame 0
    };
    const SpeedCase cases[] = {{1.0f, 132}, {2.0f, 66}, {Tweens::kInstant, 1}};
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.speed);
        engine::Engine::Reset();
        // Set after the reset, which would otherwise put the speed back to 1.
        Tweens::SetSpeed(c.speed);
        auto* token = Make("token");
        std::vector<int> order;
        long landedFrame = -1;
        auto seq = Tweens::Sequence();
        seq.Append(Tweens::Jump(token->GetTransform(), {1, 0, 0}, 0.3f, 1, 0.4f))
            .AppendCallback([&] { order.push_back(1); })
            .Append(Tweens::Jump(token->GetTransform(), {2, 0, 0}, 0.3f, 1, 0.8f))
            .AppendCallback([&] { order.push_back(2); })
            .AppendInterval(1.0f)
            .OnComplete([&] {
                order.push_back(3);
                landedFrame = Time::frameCount();
            });
        EXPECT_EQ(FramesUntil([&] { return landedFrame >= 0; }), c.landedFrame);
        // With instant speed all three callbacks fall into one frame, and they must still run in
        // timeline order.
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(token->GetTransform().position(), glm::vec3(2, 0, 0));
        // The clock shows frames actually run: at speed 2 it reads 1.1 s when the 2.2 s sequence
        // lands.
        EXPECT_NEAR(Time::time(), c.landedFrame * kFrame, 1e-4f);
    }
    engine::Engine::Reset();
    EXPECT_EQ(Tweens::Speed(), 1.0f);
}

TEST_F(TweenTiming, InstantSpeedLeavesEndlessLoopsAtTheirPaceAndIgnoresBadSpeeds) {
    Tweens::SetSpeed(Tweens::kInstant);
    // None of these may replace the current speed; setting instant first makes a fallback to 1
    // visible too.
    for (float bad : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) Tweens::SetSpeed(bad);
    EXPECT_EQ(Tweens::Speed(), Tweens::kInstant);
    auto* spinner = Make("spinner");
    Tweens::RotateBy(spinner->GetTransform(), {0, 360, 0}, 4.0f)
        .SetEase(engine::Ease::LINEAR)
        .SetLoops(-1);
    // An endless loop has no end to jump to, so it keeps turning at 360 degrees in 4 s, which is
    // 90 after one second.
    Frames(60);  // one second of turning
    EXPECT_EQ(Tweens::PlayingCount(), 1);
    EXPECT_NEAR(spinner->GetTransform().eulerAngles().y, 90.0f, 0.5f);
}
