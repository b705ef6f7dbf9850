// Building sequences: where items sit on the timeline, loops, the whole-sequence ease and the
// tweens a sequence refuses.

#include <map>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"

using engine::Ease;
using engine::Time;
using engine::Tween;
using engine::Tweens;
using engine::TweenSequence;
using TweenSequenceBuild = TweenTest;

// An appended item goes after the current end, a joined one starts together with the last appended
// tween, and an inserted one sits at a given time. PrependInterval then shifts them all by 0.1 s:
// the first move ends at 0.6 s instead of 0.5 s, the scale runs from 0.6 to 0.85 s, and the
// rotation ends at 0.2 + 0.1 + 0.1 = 0.4 s.
TEST_F(TweenSequenceBuild, AppendJoinInsertIntervalsAndCallbacksKeepTheirPlaces) {
    auto* box = Make("box");
    auto* lid = Make("lid");
    std::map<std::string, long> done;
    auto mark = [&](std::string name) {
        // The name is captured by copy because the returned callback outlives the call to mark;
        // the map is captured by reference and must stay alive while frames run.
        return [&done, name] { done[name] = Time::frameCount(); };
    };
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::Move(box->GetTransform(), {1, 0, 0}, 0.5f).OnComplete(mark("a")))
        .Append(Tweens::Move(box->GetTransform(), {2, 0, 0}, 0.5f).OnComplete(mark("b")))
        .Join(Tweens::Scale(box->GetTransform(), 2.0f, 0.25f).OnComplete(mark("joined")))
        .Insert(0.2f, Tweens::Rotate(lid->GetTransform(), {0, 0, 180}, 0.1f).OnComplete(mark("d")))
        .AppendInterval(0.3f)
        .AppendCallback(mark("callback"))
        .PrependInterval(0.1f)
        .OnComplete(mark("sequence"));
    // 0.5 + 0.5 + 0.3 + 0.1 s; the joined and the inserted tween lie inside that span and add no
    // length.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.4f);
    Frames(100);
    // Frames of 1/60 s: 0.4 s is frame 24, 0.6 s frame 36, and so on.
    const std::map<std::string, long> expected{{"d", 24}, {"a", 36},        {"joined", 51},
                                               {"b", 66}, {"callback", 84}, {"sequence", 84}};
    // Comparing whole maps also catches a callback that never ran, because its name would be
    // missing. A callback at the very end shares frame 84 with the sequence's completion.
    EXPECT_EQ(done, expected);
}

// Start values are read when a step begins to play, not when it is built. Otherwise the first move
// would jump back to 0, and the second would drag x along instead of holding it at 1.
TEST_F(TweenSequenceBuild, EachStepStartsFromWhereTheStepBeforeLeftOff) {
    auto* box = Make("box");
    auto seq =
        Tweens::Sequence()
            .Append(Tweens::Move(box->GetTransform(), {1, 0, 0}, 0.5f))
            .Append(Tweens::Move(box->GetTransform(), {1, 2, 0}, 0.5f).SetEase(Ease::LINEAR));
    box->GetTransform().SetPosition({-1, 0, 0});  // moved after building, before playing
    Frames(1);
    // One frame of the default ease covers 1 - (29/30)^2, about 0.066 of the way from -1 to 1, so
    // x is near -0.87; a start taken at build time would give about 0.07.
    EXPECT_LT(box->GetTransform().position().x, -0.5f);  // first step starts from -1
    Frames(44);
    // Frame 45 is halfway through the second step, which runs from frame 30 to 60: x already
    // matches its target, and the linear y has reached 1 of 2.
    EXPECT_NEAR(box->GetTransform().position().x, 1, 1e-5f);
    EXPECT_NEAR(box->GetTransform().position().y, 1, 1e-3f);
}

TEST_F(TweenSequenceBuild, SequenceEaseBendsTheWholeTimeline) {
    auto* box = Make("box");
    long done = -1;
    Tweens::Sequence()
        .Append(Tweens::Move(box->GetTransform(), {1, 0, 0}, 1.0f).SetEase(Ease::LINEAR))
        .SetEase(Ease::IN_QUAD)
        .AppendInterval(1.0f)  // the ease covers the pause too, so the length is unchanged
        .OnComplete([&] { done = Time::frameCount(); });
    Frames(60);  // half the timeline: eased to a quarter, 0.5 s into the move
    // The sequence lasts 2 s, so frame 60 is progress 0.5; squared that is 0.25, which is 0.5 s of
    // the timeline and the middle of the linear move.
    EXPECT_NEAR(box->GetTransform().position().x, 0.5f, 1e-3f);
    Frames(60);
    EXPECT_EQ(done, 120);
}

// OUT_BACK rises above 1 and then comes back down to it, so the eased position overshoots the end
// of the timeline and returns. That return must neither fire the callback again nor leave the box
// off its end value.
TEST_F(TweenSequenceBuild, OvershootingSequenceEaseNeverRunsBackwards) {
    int calls = 0;
    auto* box = Make("box");
    Tweens::Sequence()
        .Append(Tweens::Move(box->GetTransform(), {1, 0, 0}, 0.5f))
        .AppendCallback([&] { ++calls; })
        .AppendInterval(0.5f)
        .SetEase(Ease::OUT_BACK);
    Frames(70);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(box->GetTransform().position(), glm::vec3(1, 0, 0));
}

TEST_F(TweenSequenceBuild, FiniteLoopsRestartAndCompleteOnce) {
    auto* box = Make("box");
    int laps = 0, completions = 0;
    Tweens::Sequence()
        .Append(Tweens::Move(box->GetTransform(), {1, 0, 0}, 0.5f).SetEase(Ease::LINEAR))
        .AppendCallback([&] { ++laps; })
        .SetLoops(3)
        .OnComplete([&] { ++completions; });
    // A lap is 30 frames, so frame 45 is lap two at 0.25 s, with the callback passed once so far.
    Frames(45);  // halfway through the second lap: back from the start
    EXPECT_EQ(laps, 1);
    EXPECT_NEAR(box->GetTransform().position().x, 0.5f, 1e-3f);
    // Frame 89 is one short of three laps. Frame 90 then brings both the third callback and the
    // single completion.
    Frames(44);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box->GetTransform().position(), glm::vec3(1, 0, 0));
}

TEST_F(TweenSequenceBuild, EndlessFallingLoopRestartsFromItsFirstValues) {
    // Fall to the floor, reappear above, fall back to the start height; again and again.
    auto* die = Make("die", {0, 10, 0});
    // The callback below moves the die through this reference in the middle of a lap, so the
    // second move has to read its start after the callback has run.
    engine::Transform& t = die->GetTransform();
    int completions = 0, laps = 0;
    auto seq = Tweens::Sequence()
                   .Append(Tweens::Move(t, {0, 0, 0}, 1.0f).SetEase(Ease::LINEAR))
                   .AppendCallback([&] {
                       // Counts landings on the floor, which happen half a lap in, not finished
                       // laps.
                       ++laps;
                       t.SetPosition({0, 20, 0});
                   })
                   .Append(Tweens::Move(t, {0, 10, 0}, 1.0f).SetEase(Ease::LINEAR))
                   .Insert(0, Tweens::RotateBy(t, {360, 360, 360}, 2.0f).SetEase(Ease::LINEAR))
                   .SetLoops(-1)
                   .OnComplete([&] { ++completions; });
    Frames(30);
    // Half a second into the fall from 10 to 0. At frame 90 the die is halfway from 20 to 10,
    // hence 15.
    EXPECT_NEAR(t.position().y, 5, 1e-3f);
    Frames(60);
    EXPECT_NEAR(t.position().y, 15, 1e-3f);
    Frames(60 * 20);  // ten more laps, to the same point of the lap
    EXPECT_NEAR(t.position().y, 15, 1e-3f);
    // Landings come at frames 60, 180 and so on up to 1260; the test stops at frame 1290, so there
    // are eleven.
    EXPECT_EQ(laps, 11);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(seq.IsPlaying());
}

// The parent treats the inner sequence as one 1 s item: it spans 0.25 to 1.25 s and completes at
// frame 75, and the last move ends at 1.75 s, frame 105. The inner OnComplete still fires although
// the parent drives it.
TEST_F(TweenSequenceBuild, NestedSequencePlaysInsideItsParent) {
    auto* box = Make("box");
    long innerDone = -1, outerDone = -1;
    auto inner = Tweens::Sequence()
                     .Append(Tweens::Move(box->GetTransform(), {1, 0, 0}, 0.5f))
                     .AppendInterval(0.5f)
                     .OnComplete([&] { innerDone = Time::frameCount(); });
    Tweens::Sequence()
        .AppendInterval(0.25f)
        .Append(inner)
        .Append(Tweens::Move(box->GetTransform(), {1, 1, 0}, 0.5f))
        .OnComplete([&] { outerDone = Time::frameCount(); });
    Frames(120);
    EXPECT_EQ(innerDone, 75);
    EXPECT_EQ(outerDone, 105);
    EXPECT_EQ(box->GetTransform().position(), glm::vec3(1, 1, 0));
}

TEST_F(TweenSequenceBuild, RefusesTweensThatCannotBeNested) {
    auto* box = Make("box");
    // Each case runs on a fresh box, so the builders fetch it anew.
    auto t = [&]() -> engine::Transform& { return box->GetTransform(); };
    const struct {
        const char* name;
        std::function<void()> build;
    } cases[] = {
        {"tween that already ran",
         [&] {
             // A single played frame is enough to make the tween count as started.
             Tween moving = Tweens::Move(t(), {1, 0, 0}, 1.0f);
             Frames(1);
             Tweens::Sequence().Append(moving);
         }},
        {"tween held by another sequence",
         [&] {
             Tween move = Tweens::Move(t(), {1, 0, 0}, 1.0f);
             Tweens::Sequence().Append(move);
             Tweens::Sequence().Join(move);
         }},
        {"sequence that started",
         [&] {
             TweenSequence seq = Tweens::Sequence().AppendInterval(1);
             Frames(1);
             // The refused calls are chained on purpose: each must still return a usable builder.
             seq.Append(Tweens::Move(t(), {1, 0, 0}, 1.0f)).AppendInterval(1).AppendCallback([] {});
         }},
        {"sequence into itself",
         [&] {
             TweenSequence seq = Tweens::Sequence();
             seq.Append(seq);
         }},
        {"killed tween",
         [&] {
             Tween move = Tweens::Move(t(), {1, 0, 0}, 1.0f);
             move.Kill();
             Tweens::Sequence().Insert(0.5f, move);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count of log messages below covers this case alone, because the capture is created
        // anew after the reset.
        engine::Engine::Reset();
        box = Make("box");
        engine::LogCapture log;
        c.build();
        // At least one message rather than exactly one, since the case with three chained calls
        // may report more than once.
        EXPECT_GE(log.Count("Tween:"), 1);
        Frames(1);  // and nothing breaks afterwards
    }
}

TEST_F(TweenSequenceBuild, EndlessTweenInsideASequencePlaysOnce) {
    auto* box = Make("box");
    engine::LogCapture log;
    long done = -1;
    Tweens::Sequence()
        .Append(Tweens::Move(box->GetTransform(), {1, 0, 0}, 0.5f).SetLoops(-1))
        .OnComplete([&] { done = Time::frameCount(); });
    // The warning must be there as soon as the tween is appended, before a frame has run. An
    // endless child would leave the sequence without an end, so its loop setting is dropped.
    EXPECT_TRUE(log.Contains("plays once"));
    Frames(40);
    EXPECT_EQ(done, 30);
}

// Even with nothing to wait for, completion is held until the next frame, so OnComplete can still
// be attached after the tween is made. Both finish in that frame, in the order they were created.
TEST_F(TweenSequenceBuild, EmptySequenceAndZeroWaitCompleteOnTheNextFrame) {
    std::vector<std::string> order;
    Tweens::Sequence().OnComplete([&] { order.push_back("empty"); });
    Tweens::Wait(0, [&] { order.push_back("wait"); });
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"empty", "wait"}));
}
