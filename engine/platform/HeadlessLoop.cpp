#include "engine/platform/HeadlessLoop.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

void HeadlessLoop::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Frame(kFrameSeconds);
}

bool HeadlessLoop::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Engine::Frame(kFrameSeconds);
    }
    return condition();
}

void HeadlessLoop::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-4f)));
}

}  // namespace engine
