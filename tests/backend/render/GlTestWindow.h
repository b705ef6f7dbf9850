#pragma once
// A window and GL renderer for backend tests: under xvfb-run, or offscreen where SDL offers
// that. Tests skip when neither gives a context.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/sdl/GlWindow.h"
#include "engine/platform/sdl/Screenshot.h"

namespace testing_gl {

struct GlTestWindow : engine::GlWindow {
    explicit GlTestWindow(int samples = 4, int width = 1280, int height = 720)
        : GlWindow(Unsynced(width, height), Samples(samples)) {}

    // Runs one engine frame (drawn in its draw phase) and reads what it drew.
    engine::SpriteImage Frame() {
        renderer->RequestRedraw();
        engine::Engine::Frame(1.0f / 60);
        return engine::Screenshot::Capture(window->drawableSize());
    }

    static engine::GlRenderer::Options Samples(int samples) {
        engine::GlRenderer::Options render;
        render.samples = samples;
        return render;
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
