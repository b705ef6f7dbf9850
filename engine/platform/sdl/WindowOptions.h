#pragma once
// How the game's window opens and runs.

#include <functional>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title = "عقار";
    int width = 1280;  // logical size; the drawable may have more pixels on high-DPI screens
    int height = 720;
    bool fullscreen = false;  // F11 toggles it while running
    bool vsync = true;
    int samples = 4;           // multisampling of the scene; 1 for none
    int shadowMapSize = 2048;  // 0 turns shadows off
    // Frames to run before returning; -1 runs until the window is closed.
    int frames = -1;
    // Saved as PNG after the last frame; needs frames >= 1.
    std::string screenshotPath;
    // Without a display (no DISPLAY or WAYLAND_DISPLAY) the window opens offscreen instead
    // of failing. Screenshot runs need no screen; a game to play does.
    bool allowOffscreen = false;
    // Frames of exactly 1/60 s instead of the real time between frames, so a run gives the
    // same pictures every time. Screenshot runs use it.
    bool fixedStep = false;
    // Runs once the window and renderer exist, before the first frame.
    std::function<void()> onStart;
};

}  // namespace engine
