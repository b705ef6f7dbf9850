/*
 * Opens the SDL window with its GL context, and turns SDL's events into input, size changes and
 * close or redraw flags. Open does the steps that can fail and hands finished handles to the
 * private constructor, so a Window object has both a window and a context. PumpEvents is the entry
 * point for each frame: it passes events to the input source and sets closing_ and exposed_, which
 * its own result and TakeExposed report. UpdateSizes is the one place where sizes are read from
 * SDL and passed on to input, canvas and main camera.
 */
#include "engine/platform/sdl/Window.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/LibraryAllocations.h"
#include "engine/input/Input.h"
#include "engine/platform/CloseGuard.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
// The scope object lives exactly as long as the call, so it covers what SDL or the driver does
// inside it and nothing that follows.
template <class Call>
auto KeptByLibraries(Call call) {
    LibraryAllocationsScope ignoring;
    return call();
}

// A variable that is set but empty counts as not set.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

void Fail(std::string* error, std::string what) {
    if (error) *error = std::move(what);
}
}  // namespace

bool Window::DisplayAvailable() {
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER");
}

// Each failure path undoes the steps that had succeeded before it, in reverse order, so a null
// result leaves no window, context or SDL subsystem reference behind.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    const bool offscreen = !DisplayAvailable();
    if (offscreen && !options.allowOffscreen) {
        Fail(error, "no display to open a window on (set DISPLAY, or run under xvfb-run)");
        return nullptr;
    }
    // SDL would quietly pick its offscreen driver anyway; say so instead of guessing.
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (KeptByLibraries([] { return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }) != 0) {
        Fail(error, std::string("cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // An OpenGL window loads the GL driver.
    SDL_Window* window = KeptByLibraries([&] {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, std::max(options.width, 64),
                                std::max(options.height, 64), flags);
    });
    if (!window) {
        Fail(error, std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext context = KeptByLibraries([&] { return SDL_GL_CreateContext(window); });
    // SDL_GL_CreateContext also makes the context current, which epoxy_gl_version needs. It
    // returns ten times the major version plus the minor, so 3.3 reads as 33.
    if (!context || epoxy_gl_version() < 33) {
        Fail(error, std::string("no OpenGL 3.3 core context: ") +
                        (context ? "the driver offers an older version" : SDL_GetError()));
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Window>(new Window(window, context, offscreen));
}

// Sizes are filled in before the source is installed, so input starts with a known window size.
// The engine holds a pointer to the input_ member, so the object must stay at one address.
Window::Window(SDL_Window* window, SDL_GLContext context, bool offscreen)
    : window_(window), context_(context), offscreen_(offscreen) {
    UpdateSizes();
    Input::SetSource(&input_);
}

Window::~Window() {
    // Another source may have been installed since; that one is left in place.
    if (Input::source() == &input_) Input::SetSource(nullptr);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The two sizes differ on high-DPI screens: a 1280x720 window at scale 2 has 2560x1440 drawable
// pixels. Input gets both, while canvas and camera work in drawable pixels.
void Window::UpdateSizes() {
    SDL_GetWindowSize(window_, &logical_.x, &logical_.y);
    SDL_GL_GetDrawableSize(window_, &drawable_.x, &drawable_.y);
    input_.SetWindowSize(logical_.x, logical_.y, drawable_.x, drawable_.y);
    if (drawable_.x <= 0 || drawable_.y <= 0) return;  // minimised: keep the last layout
    Canvas::SetScreenSize(glm::vec2(drawable_));
    if (Camera* camera = Camera::main()) camera->SetScreenSize(drawable_.x, drawable_.y);
}

void Window::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        // One resize can arrive as both of the first two events; handling it twice just sets the
        // same sizes again.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            UpdateSizes();
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closing_ = true;
            break;
        default:
            break;
    }
}

// The input source sees each event first, F11 included. closing_ is not reset anywhere, so once
// this returns false, later calls do too.
bool Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        input_.HandleEvent(e);
        if (e.type == SDL_QUIT && CloseGuard::MayClose()) closing_ = true;
        if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e.window);
        // Key repeats are skipped, or holding F11 down would flip the mode back and forth.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
            SetFullscreen(!fullscreen());
    }
    if (CloseGuard::TakeRequest()) closing_ = true;
    return !closing_;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

// exposed_ starts out true, so the first call asks for a picture even when no event has come in.
bool Window::TakeExposed() {
    const bool was = exposed_;
    exposed_ = false;
    return was;
}

bool Window::fullscreen() const {
    // The desktop flag includes the bit of SDL_WINDOW_FULLSCREEN, so this test is true for either
    // kind of fullscreen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    // Sizes are read at once, so callers need not wait for the resize event.
    UpdateSizes();
    exposed_ = true;
}

}  // namespace engine
