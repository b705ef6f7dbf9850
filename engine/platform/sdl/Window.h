#pragma once
// The SDL2 window with its OpenGL 3.3 core context (through libepoxy): resizable, high-DPI
// aware, F11 for fullscreen. It feeds its events to an SdlInputSource that it installs as the
// engine's input, and keeps the canvas and the main camera sized to its drawable pixels.

#include <SDL.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/input/sdl/SdlInputSource.h"
#include "engine/platform/sdl/WindowOptions.h"

namespace engine {

class Window {
  public:
    // Nothing, and a one-line reason in error, when there is no display (and offscreen is not
    // allowed), SDL cannot start, or no OpenGL 3.3 context can be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A screen to show a window on, or an explicit choice of video driver.
    static bool DisplayAvailable();

    // Handles the pending events; false once the window has been asked to close.
    bool PumpEvents();
    void Swap();
    // True once after the window was uncovered or resized: its picture must be drawn again.
    bool TakeExposed();

    glm::ivec2 drawableSize() const { return drawable_; }
    glm::ivec2 logicalSize() const { return logical_; }
    bool fullscreen() const;
    void SetFullscreen(bool on);
    bool offscreen() const { return offscreen_; }
    SDL_Window* handle() const { return window_; }

  private:
    Window(SDL_Window* window, SDL_GLContext context, bool offscreen);
    void UpdateSizes();
    void HandleWindowEvent(const SDL_WindowEvent& e);

    SDL_Window* window_;
    SDL_GLContext context_;
    bool offscreen_;
    bool closing_ = false;
    bool exposed_ = true;
    glm::ivec2 drawable_{0}, logical_{0};
    SdlInputSource input_;
};

}  // namespace engine
