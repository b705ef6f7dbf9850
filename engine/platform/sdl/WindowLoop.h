#pragma once
// The frame loop of a window: events, then one engine frame with the real time since the last
// one (at most kMaxDelta, so a stall does not throw the game forward), drawn in the engine's
// draw phase and shown at the next vertical blank. A frame that drew nothing new is not shown
// again; the loop waits out the rest of the frame instead.

#include <string>

namespace engine {

class GlRenderer;
class Window;

class WindowLoop {
  public:
    static constexpr float kMaxDelta = 0.1f;
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    WindowLoop(Window& window, GlRenderer& renderer) : window_(window), renderer_(renderer) {}

    // Runs until the window closes or maxFrames frames have run (-1: no limit). With a
    // screenshot path, the last frame is saved as PNG before it is shown. Returns 0, or 1 when
    // the screenshot could not be saved (the reason goes to error, else to the log).
    int Run(int maxFrames = -1, const std::string& screenshotPath = "",
            std::string* error = nullptr);
    // Every frame lasts exactly kFrameSeconds of game time, whatever the clock says.
    void SetFixedStep(bool on) { fixedStep_ = on; }

  private:
    bool SaveScreenshot(const std::string& path, std::string* error);

    Window& window_;
    GlRenderer& renderer_;
    bool fixedStep_ = false;
};

}  // namespace engine
