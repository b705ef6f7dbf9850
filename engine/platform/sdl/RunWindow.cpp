/*
 * Runs the game in a window from opening to teardown and turns each failure into a status and a
 * message. The window comes first because the renderer needs its GL context, and onStart runs once
 * both exist, before the first frame.
 */
#include "engine/platform/sdl/RunWindow.h"

#include "engine/core/Log.h"
#include "engine/platform/sdl/Window.h"
#include "engine/platform/sdl/WindowLoop.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {
namespace {
int Failed(const std::string& reason, std::string* error) {
    if (error)
        *error = reason;
    else
        Log::Error(reason);
    return 1;
}
}  // namespace

int RunWindow(const WindowOptions& options, std::string* error) {
    // Checked before a window is opened, so this mistake costs nothing.
    if (!options.screenshotPath.empty() && options.frames < 1)
        return Failed("a screenshot needs at least one frame", error);
    // Collected locally because error may be null, in which case Failed logs the text.
    std::string reason;
    std::unique_ptr<Window> window = Window::Open(options, &reason);
    if (!window) return Failed(reason, error);
    GlRenderer::Options renderOptions;
    renderOptions.samples = options.samples;
    renderOptions.shadowMapSize = options.shadowMapSize;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(renderOptions, &reason);
    if (!renderer) return Failed("cannot build the renderer's shaders: " + reason, error);
    renderer->SetViewport(window->drawableSize());
    if (options.onStart) options.onStart();
    WindowLoop loop(*window, *renderer);
    loop.SetFixedStep(options.fixedStep);
    const int status = loop.Run(options.frames, options.screenshotPath, error);
    renderer.reset();  // GL objects go while their context still exists
    window.reset();
    return status;
}

}  // namespace engine
