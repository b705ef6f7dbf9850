#pragma once
// Wall time of every frame of a run, kept while enabled and summed up at its end: the count,
// the median, the 99th percentile, the longest, the five slowest frames by number, and how
// long after the start the first frame was shown. The frame loops record; nothing is kept
// while disabled.

#include <chrono>
#include <ostream>

namespace engine {

class FrameStats {
  public:
    using Clock = std::chrono::steady_clock;

    // Starts keeping frames; the run's start is now.
    static void Enable();
    static bool Enabled();
    // One frame that began at `begin` and has just ended; its number is the engine's frame
    // count. The first frame recorded with shown = true marks the first frame on screen (a
    // window's first frame showing a scene).
    static void Record(Clock::time_point begin, bool shown = true);
    static long Count();
    // The summary, a few lines; "no frames" when none ran.
    static void Report(std::ostream& out);
    // Forgets the frames and disables.
    static void Reset();
};

}  // namespace engine
