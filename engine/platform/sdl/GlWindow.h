#pragma once
// A window and its GL renderer, the renderer made active, for tests and benchmarks that draw
// frames themselves. GL objects go before their context. ok() is false, with error set, when
// no window or context could be had.

#include <memory>
#include <string>

#include "engine/platform/sdl/Window.h"
#include "engine/platform/sdl/WindowOptions.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {

struct GlWindow {
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
    std::string error;

    GlWindow(const WindowOptions& options, const GlRenderer::Options& render) {
        window = Window::Open(options, &error);
        if (!window) return;
        renderer = GlRenderer::Create(render, &error);
        if (!renderer) return;
        renderer->SetViewport(window->drawableSize());
        Renderer::SetActive(renderer.get());
    }
    ~GlWindow() {
        Renderer::SetActive(nullptr);
        renderer.reset();
        window.reset();
    }
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    bool ok() const { return window && renderer; }

    // Offscreen where there is no display, without vsync: such runs draw as fast as they can.
    static WindowOptions Unsynced(int width, int height) {
        WindowOptions options;
        options.width = width;
        options.height = height;
        options.vsync = false;
        options.allowOffscreen = true;
        return options;
    }
};

}  // namespace engine
