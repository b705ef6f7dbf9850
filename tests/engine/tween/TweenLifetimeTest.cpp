// Tweens whose objects go away, kills at awkward moments, handles that outlive their tweens,
// and the engine reset.

#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"

using engine::GameObject;
using engine::Time;
using engine::Tween;
using engine::Tweens;
using engine::TweenSequence;
using TweenLifetime = TweenTest;

TEST_F(TweenLifetime, DestroyedTargetIsLeftUntouchedAndNeverCompletes) {
    auto* box = Make("box");
    bool completed = false;
    Tween move =
        Tweens::Move(box->GetTransform(), {1, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    Frames(10);
    const glm::vec3 before = box->GetTransform().position();
    // A position the box never takes, so the later match with before also proves that the probe
    // ran.
    glm::vec3 seen(-99);
    box->AddComponent<UpdateHook>([box] { GameObject::Destroy(box); });
    // Destroyed during Update: the object is still there in the draw phase of that frame.
    Probe() = [&] {
        seen = box->GetTransform().position();
        Probe() = nullptr;
    };
    Frames(1);  // the hook starts
    Frames(1);
    // Equal positions mean the tween did not move the box between its destruction in Update and
    // the draw phase.
    EXPECT_EQ(seen, before);
    EXPECT_FALSE(move.IsPlaying());
    // Brings the total to 72 frames, or 1.2 s, past the point where the one-second move would have
    // completed.
    Frames(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenLifetime, SequenceStopsWhenItsObjectGoesDuringTheLandingPause) {
    auto* token = Make("token");
    bool landed = false;
    Tweens::Sequence()
        .Append(Tweens::Jump(token->GetTransform(), {1, 0, 0}, 1, 1, 0.5f))
        .AppendInterval(1.0f)
        .OnComplete([&] { landed = true; });
    // The jump ends after 30 frames, so frame 40 falls in the pause, when no tween is moving the
    // token. Left alone, the sequence would finish at frame 90, within the 100 frames run here.
    Frames(40);
    GameObject::Destroy(token);
    Frames(60);
    EXPECT_FALSE(landed);
}

TEST_F(TweenLifetime, DestroyingAParentStopsTweensOnItsChildren) {
    auto* card = Make("card");
    auto* holder = GameObject::Create("holder", card);
    bool completed = false;
    // The tween targets the child and has no link, so destroying the parent must reach it through
    // the hierarchy.
    Tweens::Scale(holder->GetTransform(), 150.0f, 1.0f).OnComplete([&] { completed = true; });
    Frames(5);
    GameObject::Destroy(card);
    Frames(70);
    EXPECT_FALSE(completed);
}

TEST_F(TweenLifetime, LinkedWaitIsDroppedWithItsObject) {
    auto* alert = Make("alert");
    auto* other = Make("other");
    int fired = 0;
    // Waits and getter-setter tweens name no object themselves, so SetLink ties them to one. The
    // steps of 1 and 10 differ so that the final count tells which wait fired.
    Tweens::Wait(1.0f, [&] { ++fired; }).SetLink(alert);
    Tweens::Wait(1.0f, [&] { fired += 10; }).SetLink(other);
    float value = 0;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1.0f).SetLink(alert);
    Frames(30);
    const float halfway = value;
    GameObject::Destroy(alert);
    Frames(60);
    EXPECT_EQ(fired, 10);
    EXPECT_EQ(value, halfway);
}

TEST_F(TweenLifetime, CallbackThatDestroysTheTargetEndsTheSequenceThere) {
    auto* card = Make("card");
    bool completed = false;
    Tweens::Sequence()
        .Append(Tweens::Move(card->GetTransform(), {1, 0, 0}, 0.24f))
        .AppendCallback([card] { GameObject::Destroy(card); })
        .Append(Tweens::Move(card->GetTransform(), {5, 5, 5}, 0.25f))
        .OnComplete([&] { completed = true; });
    glm::vec3 last(0);
    Probe() = [&] {
        if (card->GetTransform().position() != glm::vec3(0)) last = card->GetTransform().position();
    };
    Frames(15);  // the callback runs in this frame, 0.01 s into the second move
    // Cleared before more frames run, because the probe reads the card, which is destroyed at the
    // end of this frame.
    Probe() = nullptr;
    // Exactly the end of the first move: the 0.01 s left over in that frame must not be spent on
    // the second one.
    EXPECT_EQ(last, glm::vec3(1, 0, 0));
    Frames(30);
    EXPECT_FALSE(completed);
}

TEST_F(TweenLifetime, KillStopsWhereItIsAndSkipsCompletion) {
    auto* box = Make("box");
    bool completed = false;
    Tween move =
        Tweens::Move(box->GetTransform(), {1, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    Frames(30);
    move.Kill();
    // Taken right after the kill and compared 60 frames later, past the planned end, so a kill
    // that only silenced the callback would fail.
    const glm::vec3 stopped = box->GetTransform().position();
    Frames(60);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_EQ(box->GetTransform().position(), stopped);
}

TEST_F(TweenLifetime, KillingFromInsideItsOwnCompletionAndAfterwardsIsHarmless) {
    // Declared before it is assigned, since the callback captures the handle by reference and uses
    // it while running.
    Tween wait;
    int completions = 0;
    wait = Tweens::Wait(0.5f, [&] {
        ++completions;
        // A tween already counts as finished while its own completion runs, so the Kill below has
        // nothing left to stop.
        EXPECT_FALSE(wait.IsPlaying());
        wait.Kill();
        wait.OnComplete([&] { completions += 100; });  // too late to matter
    });
    Frames(40);
    EXPECT_EQ(completions, 1);
    wait.Kill();
    // A handle may outlive its tween: the setters still chain without effect, and the duration
    // reads as zero.
    wait.SetEase(engine::Ease::IN_QUAD).SetLoops(3).SetLink(nullptr);
    EXPECT_EQ(wait.Duration(), 0.0f);
    // A default-made handle refers to no tween and must accept the same calls.
    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsPlaying());
}

TEST_F(TweenLifetime, CallbackKillingATweenDueInTheSameFrameStopsIt) {
    int fired = 0;
    Tween second;
    // Both half-second waits fall due in one step. This one was created first, so its callback
    // runs before the second is reached, and the kill must take effect within that same step.
    Tweens::Wait(0.5f, [&] { second.Kill(); });
    second = Tweens::Wait(0.5f, [&] { ++fired; });
    TweenSequence third = Tweens::Sequence().AppendInterval(0.5f).AppendCallback([&] { ++fired; });
    // Kills the third at half its interval, so its callback is still pending and must be dropped.
    Tweens::Wait(0.25f, [&] { third.Kill(); });
    Frames(60);
    EXPECT_EQ(fired, 0);
}

TEST_F(TweenLifetime, SequenceKilledFromItsOwnCallbackStopsAtOnce) {
    auto* box = Make("box");
    TweenSequence seq;
    bool completed = false;
    // The callback sits at time 0, ahead of the move, so the kill arrives in the middle of a step.
    // The rest of that step must be abandoned too, or the box would leave the origin.
    seq = Tweens::Sequence()
              .AppendCallback([&] { seq.Kill(); })
              .Append(Tweens::Move(box->GetTransform(), {1, 0, 0}, 0.5f))
              .OnComplete([&] { completed = true; });
    Frames(40);
    EXPECT_FALSE(completed);
    EXPECT_EQ(box->GetTransform().position(), glm::vec3(0));
}

TEST_F(TweenLifetime, NestedTweenCannotBeKilledAlone) {
    auto* box = Make("box");
    Tween move = Tweens::Move(box->GetTransform(), {1, 0, 0}, 0.5f);
    Tweens::Sequence().Append(move);
    engine::LogCapture log;
    // Once appended, the move is driven by its sequence, so this call only logs a message and the
    // box still arrives after 0.5 s, or 30 frames.
    move.Kill();
    EXPECT_TRUE(log.Contains("stops with its sequence"));
    Frames(30);
    EXPECT_EQ(box->GetTransform().position(), glm::vec3(1, 0, 0));
    EXPECT_FALSE(move.IsPlaying());
}

TEST_F(TweenLifetime, KillByObjectStopsOnlyThatObjectsTweens) {
    auto* rig = Make("rig");
    auto* other = Make("other");
    Tweens::Move(rig->GetTransform(), {0, 10, 0}, 1.0f);
    Tweens::Rotate(rig->GetTransform(), {90, 0, 0}, 1.0f);
    Tweens::Wait(1.0f, [] {}).SetLink(rig);
    Tweens::Move(other->GetTransform(), {1, 0, 0}, 1.0f);
    // Counts the two tweens that target the rig's transform and the wait tied to it by SetLink.
    EXPECT_EQ(Tweens::Kill(rig), 3);
    // Null matches nothing, although the other object's move is still playing without a link.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    Frames(60);
    // No frame ran before the kill, so the rig is still where it was made.
    EXPECT_EQ(rig->GetTransform().position(), glm::vec3(0));
    EXPECT_EQ(other->GetTransform().position(), glm::vec3(1, 0, 0));
}

TEST_F(TweenLifetime, EngineResetDropsEveryTween) {
    auto* box = Make("box");
    bool fired = false;
    Tween wait = Tweens::Wait(0.1f, [&] { fired = true; });
    Tweens::Move(box->GetTransform(), {1, 0, 0}, 0.1f).SetLoops(-1);
    // Two frames are about 0.033 s, short of the 0.1 s each tween lasts, so both are still playing
    // when counted.
    Frames(2);
    EXPECT_EQ(Tweens::PlayingCount(), 2);
    engine::Engine::Reset();
    EXPECT_EQ(Tweens::PlayingCount(), 0);
    // The handle was made before the reset and must report a stopped tween instead of reaching for
    // a dropped one.
    EXPECT_FALSE(wait.IsPlaying());
    Frames(30);
    EXPECT_FALSE(fired);
}

TEST_F(TweenLifetime, ResetFromInsideACallbackEndsTheStepCleanly) {
    int fired = 0;
    Tweens::Wait(0.5f, [&] {
        ++fired;
        engine::Engine::Reset();
        Tweens::Wait(0.1f, [&] { ++fired; });  // made after the reset: runs normally
    });
    // Due in the same step as the callback above, so the reset must keep the running step from
    // reaching it. The expected total is 1 for the first callback plus 1 for the wait made after
    // the reset; the 100 would stand out.
    Tweens::Wait(0.5f, [&] { fired += 100; });
    Frames(60);
    EXPECT_EQ(fired, 2);
}

TEST_F(TweenLifetime, FloatTweenWithoutSetterOnlyKeepsTime) {
    // Capture starts before the tween is made, because the message is expected at creation, before
    // any frame runs.
    engine::LogCapture log;
    bool completed = false;
    Tweens::To(nullptr, nullptr, 1, 0.5f).OnComplete([&] { completed = true; });
    EXPECT_TRUE(log.Contains("only waits"));
    // 30 frames cover the 0.5 s: with nothing to read or write, the tween still runs its time and
    // completes.
    Frames(30);
    EXPECT_TRUE(completed);
}
