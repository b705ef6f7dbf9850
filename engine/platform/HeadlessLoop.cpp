/*
 * Drives the engine with a constant time step and no window, by count, by condition or by
 * duration. The Run methods all go through Frame.
 */
#include "engine/platform/HeadlessLoop.h"

#include <climits>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/FrameStats.h"

namespace engine {

void HeadlessLoop::Frame() {
    if (!FrameStats::Enabled()) {
        Engine::Frame(kFrameSeconds);
        return;
    }
    const FrameStats::Clock::time_point begin = FrameStats::Clock::now();
    Engine::Frame(kFrameSeconds);
    FrameStats::Record(begin);
}

void HeadlessLoop::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

bool HeadlessLoop::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Frame();
    }
    // Checks once more, so a condition met by the last frame counts, even when maxFrames is 0 and
    // none ran.
    return condition();
}

void HeadlessLoop::RunSeconds(float seconds) {
    // Converting NaN or a count past int's range to int is undefined; neither runs a frame.
    const double frames = std::ceil(static_cast<double>(seconds / kFrameSeconds - 1e-4f));
    if (!(frames >= 1) || frames > INT_MAX) return;
    RunFrames(static_cast<int>(frames));
}

}  // namespace engine
