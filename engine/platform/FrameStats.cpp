/*
 * Collects frame times in one shared state and prints a summary of them. Enable starts a run,
 * Record appends a frame to it, and Report works on copies, so it can be called mid-run without
 * disturbing the recorded order.
 */
#include "engine/platform/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace engine {
namespace {
struct Frame {
    float seconds;
    long number;
};

struct State {
    bool enabled = false;
    FrameStats::Clock::time_point start;
    double firstShownAt = -1;  // seconds after the start
    std::vector<Frame> frames;
};

State& Stats() {
    static State state;
    return state;
}

double Seconds(FrameStats::Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

std::string Ms(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f ms", seconds * 1000.0);
    return text;
}

// The smallest time that the given share of the sorted times does not exceed (nearest rank).
double Percentile(const std::vector<float>& sorted, double share) {
    // The rank counts from 1: a share of 0.5 over 5 times gives 2.5, rounded up to 3, so index 2.
    // The clamp keeps a share of 0 at the first time; the list must not be empty, which Report
    // ensures.
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}
}  // namespace

void FrameStats::Enable() {
    State& s = Stats();
    s = State{};
    s.enabled = true;
    s.start = Clock::now();
    // Room for 65536 frames, about 18 minutes at 60 per second, before recording has to
    // reallocate.
    s.frames.reserve(1 << 16);
}

bool FrameStats::Enabled() {
    return Stats().enabled;
}

void FrameStats::Record(Clock::time_point begin, bool shown) {
    State& s = Stats();
    if (!s.enabled) return;
    // Read before the frame is stored, so the bookkeeping is not part of its time.
    const Clock::time_point end = Clock::now();
    s.frames.push_back({static_cast<float>(Seconds(end - begin)), Time::frameCount()});
    if (shown && s.firstShownAt < 0) s.firstShownAt = Seconds(end - s.start);
}

long FrameStats::Count() {
    return static_cast<long>(Stats().frames.size());
}

void FrameStats::Report(std::ostream& out) {
    const State& s = Stats();
    if (s.frames.empty()) {
        out << "frame stats: no frames\n";
        return;
    }
    std::vector<float> sorted;
    sorted.reserve(s.frames.size());
    for (const Frame& f : s.frames) sorted.push_back(f.seconds);
    std::sort(sorted.begin(), sorted.end());
    out << "frame stats: " << s.frames.size() << " frames, median " << Ms(Percentile(sorted, 0.5))
        << ", 99th percentile " << Ms(Percentile(sorted, 0.99)) << ", longest " << Ms(sorted.back())
        << "\n";
    std::vector<Frame> slowest = s.frames;
    const std::size_t shown = std::min<std::size_t>(5, slowest.size());
    // Only the first five places need ordering, slowest first; with fewer frames, all of them are
    // sorted.
    std::partial_sort(slowest.begin(), slowest.begin() + static_cast<long>(shown), slowest.end(),
                      [](const Frame& a, const Frame& b) { return a.seconds > b.seconds; });
    out << "slowest frames:";
    for (std::size_t i = 0; i < shown; ++i)
        out << (i ? ", " : " ") << "#" << slowest[i].number << " " << Ms(slowest[i].seconds);
    out << "\n";
    if (s.firstShownAt >= 0) out << "first frame done " << Ms(s.firstShownAt) << " after start\n";
}

void FrameStats::Reset() {
    Stats() = State{};
}

}  // namespace engine
