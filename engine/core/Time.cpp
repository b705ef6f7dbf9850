#include "engine/core/Time.h"

namespace engine {
namespace {
float gameTime = 0, delta = 0, unscaledDelta = 0, unscaled = 0, scale = 1;
long frames = 0;
}  // namespace

float Time::time() {
    return gameTime;
}
float Time::deltaTime() {
    return delta;
}
float Time::unscaledDeltaTime() {
    return unscaledDelta;
}
float Time::unscaledTime() {
    return unscaled;
}
float Time::timeScale() {
    return scale;
}
void Time::SetTimeScale(float s) {
    scale = s < 0 ? 0 : s;
}
long Time::frameCount() {
    return frames;
}

void Time::BeginFrame(float unscaledDeltaSeconds) {
    unscaledDelta = unscaledDeltaSeconds < 0 ? 0 : unscaledDeltaSeconds;
    unscaled += unscaledDelta;
    delta = unscaledDelta * scale;
    gameTime += delta;
    ++frames;
}

void Time::Reset() {
    gameTime = delta = unscaledDelta = unscaled = 0;
    scale = 1;
    frames = 0;
}

}  // namespace engine
