#pragma once
// A window and GL renderer for backend tests: under xvfb-run, or offscreen where SDL offers
// that. Tests skip when neither gives a context.

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/sdl/Screenshot.h"
#include "engine/platform/sdl/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlRenderer.h"

namespace testing_gl {

struct GlTestWindow {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GlRenderer> renderer;
    std::string error;

    explicit GlTestWindow(int samples = 4, int width = 1280, int height = 720) {
        engine::WindowOptions options;
        options.width = width;
        options.height = height;
        options.vsync = false;
        options.allowOffscreen = true;
        window = engine::Window::Open(options, &error);
        if (!window) return;
        engine::GlRenderer::Options render;
        render.samples = samples;
        renderer = engine::GlRenderer::Create(render, &error);
        if (!renderer) return;
        renderer->SetViewport(window->drawableSize());
        engine::Renderer::SetActive(renderer.get());
    }
    ~GlTestWindow() {
        engine::Renderer::SetActive(nullptr);
        renderer.reset();
        window.reset();
    }
    bool ok() const { return window && renderer; }

    // Runs one engine frame (drawn in its draw phase) and reads what it drew.
    engine::SpriteImage Frame() {
        renderer->RequestRedraw();
        engine::Engine::Frame(1.0f / 60);
        return engine::Screenshot::Capture(window->drawableSize());
    }

    // Where a test keeps a picture for people to look at: AQAR_SCREENSHOT_DIR, else the temp dir.
    static std::string OutputPath(const std::string& file) {
        const char* dir = std::getenv("AQAR_SCREENSHOT_DIR");
        return (dir && *dir ? std::string(dir) + "/" : ::testing::TempDir()) + file;
    }
};

}  // namespace testing_gl

#define AQAR_REQUIRE_GL(harness) \
    if (!(harness).ok()) GTEST_SKIP() << "no GL context: " << (harness).error
