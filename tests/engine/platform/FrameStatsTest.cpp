// The frame summary of --frame-stats: counts, percentiles and the slowest frames by number.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/HeadlessLoop.h"

namespace {

using engine::FrameStats;
using namespace std::chrono_literals;

// Records one frame that lasted about `length`, as the engine's next frame.
void Frame(FrameStats::Clock::duration length) {
    // The frame has to run first, since the report names slow frames by the engine's frame number.
    engine::Engine::Frame(engine::HeadlessLoop::kFrameSeconds);
    // Nothing sleeps: the start time is set back by the wanted length, so the measured time is
    // that length plus a little.
    FrameStats::Record(FrameStats::Clock::now() - length);
}

TEST(FrameStats, SumsUpTheFramesAndNamesTheSlowestByNumber) {
    engine::Engine::Reset();
    FrameStats::Enable();
    // Sorted, this gives 49 frames of 2 ms, 49 of 4 ms, then 200 and 300. The median therefore
    // falls on 4 and the 99th of the 100 values is 200.
    for (int i = 1; i <= 100; ++i) Frame(i == 40 ? 300ms : i == 7 ? 200ms : i % 2 ? 2ms : 4ms);
    std::ostringstream out;
    FrameStats::Report(out);
    const std::string text = out.str();
    // The searched text stops at the decimal point because the digits after it vary with the real
    // clock.
    EXPECT_NE(text.find("frame stats: 100 frames, median 4."), std::string::npos) << text;
    EXPECT_NE(text.find("longest 300."), std::string::npos) << text;
    EXPECT_NE(text.find("99th percentile 200."), std::string::npos) << text;
    EXPECT_NE(text.find("slowest frames: #40 300."), std::string::npos) << text;
    EXPECT_NE(text.find(", #7 200."), std::string::npos) << text;
    EXPECT_NE(text.find("first frame done"), std::string::npos) << text;
    FrameStats::Reset();
    engine::Engine::Reset();
}

TEST(FrameStats, KeepsNothingUnlessEnabledAndSaysSoWithoutFrames) {
    FrameStats::Reset();
    engine::HeadlessLoop::RunFrames(3);
    FrameStats::Record(FrameStats::Clock::now());
    EXPECT_EQ(FrameStats::Count(), 0);
    FrameStats::Enable();
    std::ostringstream out;
    FrameStats::Report(out);
    EXPECT_EQ(out.str(), "frame stats: no frames\n");
    engine::HeadlessLoop::RunFrames(3);  // the headless loop times its frames once enabled
    EXPECT_EQ(FrameStats::Count(), 3);
    // The statistics are shared by the whole process, so recording must not stay on for later
    // tests.
    FrameStats::Reset();
    engine::Engine::Reset();
}

}  // namespace
