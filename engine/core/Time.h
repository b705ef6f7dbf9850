#pragma once
// The game clock. Game time is real (or virtual) frame time multiplied by the time scale;
// animations and physics run in game time.

namespace engine {

class Time {
  public:
    static float time();               // game seconds since the run started
    static float deltaTime();          // game seconds of the current frame
    static float unscaledDeltaTime();  // frame seconds before scaling
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(
        float scale);  // negative values are taken as 0, NaN and infinity ignored
    static long frameCount();

    // Called by the frame loop at the start of each frame.
    static void BeginFrame(float unscaledDelta);
    static void Reset();
};

}  // namespace engine
