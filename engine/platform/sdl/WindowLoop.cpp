/*
 * Drives the engine frame by frame: pump events, set the viewport, run Engine::Frame, then show
 * the result or sleep. Whether something was drawn is read from the renderer's frame counter, and
 * that decides between swapping and waiting. The loop's renderer is the active one during Run, and
 * the earlier one is put back at the end.
 */
#include "engine/platform/sdl/WindowLoop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/sdl/Screenshot.h"
#include "engine/platform/sdl/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine {

int WindowLoop::Run(int maxFrames, const std::string& screenshotPath, std::string* error) {
    Renderer* previous = Renderer::active();
    Renderer::SetActive(&renderer_);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    int status = 0;
    for (int frame = 0; maxFrames < 0 || frame < maxFrames; ++frame) {
        if (!window_.PumpEvents()) break;
        const bool finalFrame = maxFrames >= 0 && frame == maxFrames - 1;
        const bool capture = finalFrame && !screenshotPath.empty();
        renderer_.SetViewport(window_.drawableSize());
        // A frame with nothing new may skip drawing, which would leave no defined back buffer to
        // capture, so the captured frame asks for a redraw.
        if (window_.TakeExposed() || capture) renderer_.RequestRedraw();

        FrameStats::Clock::time_point begin = FrameStats::Clock::now();
        const Uint64 now = SDL_GetPerformanceCounter();
        const float real = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        // The first frame has no earlier one to measure from, so it takes the nominal length.
        const float delta =
            fixedStep_ || frame == 0 ? kFrameSeconds : std::clamp(real, 0.0f, kMaxDelta);
        const long drawnBefore = renderer_.framesRendered();
        const bool scene = Camera::main() != nullptr;  // not the empty frame before a load
        Engine::Frame(delta);
        const bool drawn = renderer_.framesRendered() != drawnBefore;
        if (!scene && Camera::main()) renderer_.Prime();  // a scene loaded at this frame's end

        if (capture) {
            // Writing the picture is not part of the frame's cost.
            const FrameStats::Clock::time_point saving = FrameStats::Clock::now();
            if (!SaveScreenshot(screenshotPath, error)) status = 1;
            // Moving the start forward by the time spent saving takes it out of the measured span:
            // after a 40 ms save, begin is 40 ms later.
            begin += FrameStats::Clock::now() - saving;
        }
        if (drawn) window_.Swap();
        FrameStats::Record(begin, drawn && scene);
        if (!drawn && !fixedStep_) {
            // Nothing new to show: sleep out the frame instead of spinning.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            const double rest = kFrameSeconds - spent;
            // After 4 ms of work about 12.67 ms remain, and the cast makes that a delay of 12.
            // Rests of 1 ms or less are not slept.
            if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
        }
    }
    Renderer::SetActive(previous);
    return status;
}

bool WindowLoop::SaveScreenshot(const std::string& path, std::string* error) {
    std::string reason;
    // This must come before Swap, while the frame is still in the back buffer.
    if (Screenshot::WritePng(Screenshot::Capture(window_.drawableSize()), path, &reason))
        return true;
    if (error)
        *error = reason;
    else
        Log::Error(reason);
    return false;
}

}  // namespace engine
