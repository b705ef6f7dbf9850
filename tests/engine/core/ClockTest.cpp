/*
 * Pins down the frame clock, the headless frame loop, the seeded random generator and log capture.
 * The clock tests advance time in fixed steps of 1/60 s and then compare times and frame counts,
 * so the real speed of the machine plays no part. The random tests reseed and replay a sequence to
 * show that it repeats. Clock tests use the clean engine fixture; the random and log tests do not,
 * so they set up their own state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessLoop.h"
#include "tests/engine/core/CoreTestSupport.h"

using coretest::EngineTest;

using Clock = EngineTest;

TEST_F(Clock, GameTimeFollowsTheTimeScale) {
    engine::HeadlessLoop::RunFrames(60);
    EXPECT_NEAR(engine::Time::time(), 1.0f, 1e-4f);
    engine::Time::SetTimeScale(3);
    engine::HeadlessLoop::RunFrames(60);
    // One second at scale 1 plus one second at scale 3 makes 4: a new scale applies to later
    // frames and does not rescale time already passed.
    EXPECT_NEAR(engine::Time::time(), 4.0f, 1e-3f);
    EXPECT_NEAR(engine::Time::deltaTime(), 3.0f / 60, 1e-6f);
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 1.0f / 60, 1e-6f);
    EXPECT_EQ(engine::Time::frameCount(), 120);
    // A negative scale becomes 0, which pauses game time, unlike the non-finite ones below, which
    // change nothing.
    engine::Time::SetTimeScale(-2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Set to a value that is neither 0 nor 1, so a bad scale that was clamped or reset to a
    // default would show.
    engine::Time::SetTimeScale(2);
    for (float bad : {std::nanf(""), INFINITY, -INFINITY}) engine::Time::SetTimeScale(bad);
    EXPECT_EQ(engine::Time::timeScale(), 2.0f) << "a non-finite scale is ignored";
    // A frame length that is not a number counts as zero. One NaN added to the total would spoil
    // the time for good.
    engine::Time::BeginFrame(std::nanf(""));
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_NEAR(engine::Time::time(), 4.0f, 1e-3f);
}

// Four hours of 1/60-s frames: a float running sum would be off by seconds by then.
TEST_F(Clock, GameTimeStaysExactOverALongSession) {
    const long frames = 4L * 3600 * 60;
    // 864,000 frames. The clock is called directly, since the rest of a frame's work does not
    // matter here.
    for (long i = 0; i < frames; ++i) engine::Time::BeginFrame(1.0f / 60);
    EXPECT_NEAR(engine::Time::time(), 4.0f * 3600, 0.01f);
    EXPECT_NEAR(engine::Time::unscaledTime(), 4.0f * 3600, 0.01f);
}

TEST_F(Clock, RunUntilStopsWhenTheConditionHolds) {
    EXPECT_TRUE(
        engine::HeadlessLoop::RunUntil([] { return engine::Time::frameCount() >= 10; }, 100));
    EXPECT_EQ(engine::Time::frameCount(), 10);
    // The limit ends this run: all 5 allowed frames are spent, 10 + 5 = 15, and the result is
    // false because the condition never held.
    EXPECT_FALSE(engine::HeadlessLoop::RunUntil([] { return false; }, 5));
    EXPECT_EQ(engine::Time::frameCount(), 15);
}

TEST_F(Clock, RunSecondsCoversTheTimeAndIgnoresImpossibleSpans) {
    engine::HeadlessLoop::RunSeconds(1.0f);
    EXPECT_EQ(engine::Time::frameCount(), 60);
    // 0.01 s is 0.6 of a frame and is rounded up to one. The full second above must still be 60
    // frames, not 61 through float error.
    engine::HeadlessLoop::RunSeconds(0.01f);
    EXPECT_EQ(engine::Time::frameCount(), 61) << "a part of a frame is a whole frame";
    // 1e30 is finite, but as a frame count it would overflow or never finish, so it is ignored
    // like the others.
    for (float bad : {0.0f, -1.0f, std::nanf(""), 1e30f, INFINITY})
        engine::HeadlessLoop::RunSeconds(bad);
    EXPECT_EQ(engine::Time::frameCount(), 61);
}

TEST(Random, OneSeedGivesOneSequenceInTheHalfOpenRange) {
    engine::Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) first.push_back(engine::Random::Range(2, 13));
    engine::Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int v = engine::Random::Range(2, 13);
        EXPECT_EQ(v, first[static_cast<std::size_t>(i)]);
        seen.insert(v);
    }
    EXPECT_EQ(*seen.begin(), 2);
    EXPECT_EQ(*seen.rbegin(), 12) << "the upper bound is never drawn";
    // All values from 2 to 12 turn up in 200 draws. The seed is fixed, so this holds on every run
    // or on none.
    EXPECT_EQ(seen.size(), 11u);
    // An empty or reversed range gives its lower bound instead of dividing by a zero or negative
    // span.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(5, 1), 5);
    EXPECT_EQ(engine::Random::Range(0, 1), 0);
    // The span is 2^32 - 1, too large for a 32-bit int, so the range has to be computed in a wider
    // or unsigned type.
    const int wide = engine::Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
    for (int i = 0; i < 100; ++i) {
        const float f = engine::Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        // For floats the upper bound itself is allowed, unlike for integers.
        EXPECT_LE(f, 1.0f);
    }
}

TEST(Random, TheHookBeforeTheNextUseRunsOnceAndMayReseed) {
    engine::Random::InitState(7);
    std::vector<int> seven;
    for (int i = 0; i < 5; ++i) seven.push_back(engine::Random::Range(0, 1000));
    engine::Random::InitState(3);
    int calls = 0;
    // The hook reseeds from within, which must not set it off again. It is taken off by the first
    // use, so it runs once however many draws follow.
    engine::Random::BeforeNextUse([&calls] {
        ++calls;
        engine::Random::InitState(7);
    });
    EXPECT_EQ(engine::Random::Seed(), 3u) << "reading the seed is no use of the generator";
    EXPECT_EQ(calls, 0);
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i) drawn.push_back(engine::Random::Range(0, 1000));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(drawn, seven) << "the first draw already comes from the hook's seed";
    // The lambda refers to a local variable; the state read below uses the hook up before that
    // variable goes away.
    engine::Random::BeforeNextUse([&calls] { ++calls; });
    engine::Random::State();
    EXPECT_EQ(calls, 2) << "reading the state is a use";
}

TEST(Log, CaptureSeesEveryLineWhileAlive) {
    // Keeps the lines off the console; captures still receive them. Printing is turned back on at
    // the end for later tests.
    engine::Log::SetPrinting(false);
    {
        engine::LogCapture outer;
        engine::Log::Info("one");
        {
            engine::LogCapture inner;
            engine::Log::Warning("two");
            EXPECT_EQ(inner.Lines().size(), 1u);
            EXPECT_EQ(inner.Lines()[0].level, engine::LogLevel::WARNING);
        }
        // This is a plain test without the clean engine fixture, so the error line does not count
        // as a failure.
        engine::Log::Error("three");
        // The inner capture did not take its line away from the outer one, which holds all three.
        EXPECT_EQ(outer.Lines().size(), 3u);
        EXPECT_TRUE(outer.Contains("thr"));
    }
    engine::Log::SetPrinting(true);
}
