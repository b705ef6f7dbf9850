#include "engine/core/Time.h"

#include <cmath>

namespace engine {
namespace {
// The running totals are doubles: a float sum of 1/60-s frames drifts visibly within hours.
double gameTime = 0, unscaled = 0;
float delta = 0, unscaledDelta = 0, scale = 1;
long frames = 0;
}  // namespace

float Time::time() {
    return static_cast<float>(gameTime);
}
float Time::deltaTime() {
    return delta;
}
float Time::unscaledDeltaTime() {
    return unscaledDelta;
}
float Time::unscaledTime() {
    return static_cast<float>(unscaled);
}
float Time::timeScale() {
    return scale;
}
void Time::SetTimeScale(float s) {
    if (std::isnan(s) || std::isinf(s)) return;  // would poison every clock and animation
    scale = s < 0 ? 0 : s;
}
long Time::frameCount() {
    return frames;
}

void Time::BeginFrame(float unscaledDeltaSeconds) {
    unscaledDelta =
        std::isfinite(unscaledDeltaSeconds) && unscaledDeltaSeconds > 0 ? unscaledDeltaSeconds : 0;
    unscaled += unscaledDelta;
    delta = unscaledDelta * scale;
    gameTime += delta;
    ++frames;
}

void Time::Reset() {
    gameTime = unscaled = 0;
    delta = unscaledDelta = 0;
    scale = 1;
    frames = 0;
}

}  // namespace engine
