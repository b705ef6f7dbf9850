#pragma once
// Virtual frames of 1/60 s, run as fast as the machine allows.

#include <functional>

namespace engine {

class HeadlessLoop {
  public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    // One frame of kFrameSeconds, timed for FrameStats when it is enabled.
    static void Frame();
    static void RunFrames(int frames);
    // Runs frames until the condition holds (checked before each frame) or maxFrames have
    // run; returns whether it held.
    static bool RunUntil(const std::function<bool()>& condition, int maxFrames);
    // Runs frames covering at least the given seconds of real time (game time follows the scale).
    static void RunSeconds(float seconds);
};

}  // namespace engine
