// The SDL window and its frame loop, run under xvfb-run (or SDL's offscreen driver).

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/Window.h"
#include "engine/platform/sdl/WindowLoop.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlRenderer.h"

namespace {

// Runs a test's own function inside the frame, where the loop tests need to measure time, stall or
// push an event. With no function set it does nothing.
class EveryFrame : public engine::Component {
  public:
    std::function<void()> onUpdate;

  protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// SDL_PushEvent gives 1 when the event was queued and 0 when a filter dropped it. The ASSERT
// leaves only this helper; the test itself goes on, marked as failed.
void Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// x and y are fractions of the window from its top-left corner, 0 to 1, as SDL reports fingers,
// and not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::WindowOptions options;
        options.width = 640;
        options.height = 360;
        options.samples = 1;
        options.shadowMapSize = 0;
        options.allowOffscreen = true;
        // The window comes first because it brings the GL context the renderer is created in. A
        // machine that can open neither skips the test instead of failing it.
        window = engine::Window::Open(options, &error);
        if (!window) GTEST_SKIP() << "no window: " << error;
        engine::GlRenderer::Options render;
        render.samples = 1;
        render.shadowMapSize = 0;
        renderer = engine::GlRenderer::Create(render, &error);
        if (!renderer) GTEST_SKIP() << "no renderer: " << error;
    }
    void TearDown() override {
        // The order matters: the active renderer is cleared before it is destroyed, and the
        // renderer goes before the window whose context holds its GL objects. After a skipped
        // SetUp either pointer may be null, which reset() accepts.
        engine::Renderer::SetActive(nullptr);
        renderer.reset();
        window.reset();
        engine::Engine::Reset();
    }
    EveryFrame* Probe() { return engine::GameObject::Create("Probe")->AddComponent<EveryFrame>(); }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GlRenderer> renderer;
    std::string error;
};

TEST_F(WindowTest, OpensResizableAndHighDpiAwareAndF11TogglesFullscreen) {
    const Uint32 flags = SDL_GetWindowFlags(window->handle());
    EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
    EXPECT_TRUE(flags & SDL_WINDOW_ALLOW_HIGHDPI);
    EXPECT_TRUE(flags & SDL_WINDOW_OPENGL);
    EXPECT_GE(window->drawableSize().x, window->logicalSize().x) << "drawable is in pixels";
    EXPECT_FALSE(window->fullscreen());

    Push(Key(SDL_KEYDOWN, SDLK_F11));
    Push(Key(SDL_KEYUP, SDLK_F11));
    EXPECT_TRUE(window->PumpEvents());
    EXPECT_TRUE(window->fullscreen());
    // SDL sends further key-down events while a key is held and marks them with repeat, so only
    // the first may toggle.
    SDL_Event repeat = Key(SDL_KEYDOWN, SDLK_F11);
    repeat.key.repeat = 1;
    Push(repeat);
    EXPECT_TRUE(window->PumpEvents());
    EXPECT_TRUE(window->fullscreen()) << "a held key toggles once";
    Push(Key(SDL_KEYDOWN, SDLK_F11));
    EXPECT_TRUE(window->PumpEvents());
    EXPECT_FALSE(window->fullscreen());
}

TEST_F(WindowTest, AResizeReachesTheDrawableSizeAndTheInput) {
    SDL_SetWindowSize(window->handle(), 800, 500);
    // The event is pushed by hand, so the test does not depend on when the window system reports
    // the new size.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.windowID = SDL_GetWindowID(window->handle());
    resized.window.data1 = 800;
    resized.window.data2 = 500;
    Push(resized);
    window->PumpEvents();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window->handle(), &w, &h);
    // Compared with what SDL reports and not with 800 by 500, since the window system may give
    // another size and a high-DPI drawable has more pixels.
    EXPECT_EQ(window->drawableSize(), glm::ivec2(w, h));
    EXPECT_TRUE(window->TakeExposed()) << "a resized window is drawn again";
    // Taking the flag clears it, so one resize asks for one redraw.
    EXPECT_FALSE(window->TakeExposed());
}

TEST_F(WindowTest, VsyncIsOnUnlessTurnedOff) {
    EXPECT_TRUE(engine::WindowOptions{}.vsync);
    // A driver that cannot wait for the vertical blank refuses any interval; then there is
    // nothing to check.
    if (SDL_GL_SetSwapInterval(1) != 0) GTEST_SKIP() << "no swap control: " << SDL_GetError();
    // The probe above set the interval itself. A new window is opened so that the value read next
    // is the one Open chose.
    window.reset();
    engine::WindowOptions options;
    options.allowOffscreen = true;
    window = engine::Window::Open(options, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 1);
    window.reset();
    options.vsync = false;
    window = engine::Window::Open(options, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 0);
}

// Frames of the window loop last the real time between them, held to kMaxDelta after a stall.
TEST_F(WindowTest, FramesTakeTheRealTimeBetweenThem) {
    std::vector<float> deltas;
    EveryFrame* probe = Probe();
    int frame = 0;
    // A frame's delta covers the time since the frame before, so the delay in frame 1 shows in
    // deltas[2] and the one in frame 3 in deltas[4].
    probe->onUpdate = [&] {
        deltas.push_back(engine::Time::unscaledDeltaTime());
        if (frame == 1) SDL_Delay(40);
        if (frame == 3) SDL_Delay(250);
        ++frame;
    };
    engine::WindowLoop loop(*window, *renderer);
    EXPECT_EQ(loop.Run(5), 0);
    ASSERT_EQ(deltas.size(), 5u);
    EXPECT_FLOAT_EQ(deltas[0], engine::WindowLoop::kFrameSeconds) << "the first frame has no past";
    // One millisecond of slack is left for rounding. There is no upper bound, as a busy machine
    // may take longer.
    EXPECT_GE(deltas[2], 0.039f) << "the frame after a 40 ms frame lasts at least that long";
    EXPECT_FLOAT_EQ(deltas[4], engine::WindowLoop::kMaxDelta) << "a stall is cut short";
}

TEST_F(WindowTest, ClosingTheWindowEndsTheLoopCleanly) {
    // SDL tells of a close in two ways, as a quit of the whole program and as an event of one
    // window; either must end the loop.
    for (Uint32 how : {Uint32(SDL_QUIT), Uint32(SDL_WINDOWEVENT)}) {
        SCOPED_TRACE(how == SDL_QUIT ? "quit" : "window close");
        int frames = 0;
        EveryFrame* probe = Probe();
        probe->onUpdate = [&] {
            // The event is pushed during the third frame, so the loop can act on it only after
            // that frame, and a fourth must not start.
            if (++frames != 3) return;
            SDL_Event e{};
            e.type = how;
            if (how == SDL_WINDOWEVENT) {
                e.window.event = SDL_WINDOWEVENT_CLOSE;
                e.window.windowID = SDL_GetWindowID(window->handle());
            }
            Push(e);
        };
        engine::WindowLoop loop(*window, *renderer);
        // -1 sets no limit on the frames, so only the close event can end this loop.
        EXPECT_EQ(loop.Run(-1), 0);
        EXPECT_EQ(frames, 3) << "no frame runs after the close";
        EXPECT_EQ(engine::Renderer::active(), nullptr) << "the loop hands back the renderer";
        // The probe's function refers to this round's local variables. The object is destroyed and
        // one more frame run, so that it is gone before they are.
        engine::GameObject::Destroy(probe->gameObject());
        engine::Engine::Frame(1.0f / 60);
        window.reset();
        engine::WindowOptions options;
        options.allowOffscreen = true;
        window = engine::Window::Open(options, &error);
        ASSERT_TRUE(window) << error;
    }
}

// Touches come from SDL's finger events, in window pixels from the bottom-left corner, with the
// movement since the last frame; the synthetic mouse events SDL adds for them are ignored.
TEST_F(WindowTest, FingerEventsBecomeTouchesWithPositionsAndDeltas) {
    // The size is in drawable pixels, the unit that touch positions are reported in, and may be
    // larger than the window's logical size.
    const glm::vec2 size(window->drawableSize());
    Push(Finger(SDL_FINGERDOWN, 4, 0.25f, 0.5f));
    window->PumpEvents();
    engine::Engine::Frame(1.0f / 60);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(engine::Input::GetTouch(0).position, glm::vec2(0.25f * size.x, 0.5f * size.y));
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::BEGAN);
    // The first finger also stands in for the left mouse button.
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));

    // Two moves in one frame: x goes 0.25, 0.30, 0.35, which adds up to 0.10. y falls from 0.5 to
    // 0.25 as SDL counts it from the top, so from the bottom it rises by 0.25, to 0.75.
    Push(Finger(SDL_FINGERMOTION, 4, 0.30f, 0.40f));
    Push(Finger(SDL_FINGERMOTION, 4, 0.35f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 9, 0.75f, 0.75f));
    // SDL marks the mouse events it makes out of touches with this id. If this one counted, the
    // mouse would jump to the corner and miss the first finger's position checked below.
    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEMOTION;
    synthetic.motion.which = SDL_TOUCH_MOUSEID;
    synthetic.motion.x = 1;
    synthetic.motion.y = 1;
    Push(synthetic);
    window->PumpEvents();
    engine::Engine::Frame(1.0f / 60);
    ASSERT_EQ(engine::Input::touchCount(), 2);
    const engine::Touch first = engine::Input::GetTouch(0);
    EXPECT_EQ(first.phase, engine::TouchPhase::MOVED);
    EXPECT_NEAR(first.position.x, 0.35f * size.x, 1e-3f);
    EXPECT_NEAR(first.position.y, 0.75f * size.y, 1e-3f);
    EXPECT_NEAR(first.deltaPosition.x, 0.10f * size.x, 1e-3f) << "both moves of the frame add up";
    EXPECT_NEAR(first.deltaPosition.y, 0.25f * size.y, 1e-3f);
    EXPECT_EQ(engine::Input::GetTouch(1).position, glm::vec2(0.75f * size.x, 0.25f * size.y));
    EXPECT_EQ(engine::Input::mousePosition(), first.position);

    // No event was pushed since the last frame, yet both fingers are still down: a touch lasts
    // until its finger is lifted.
    window->PumpEvents();
    engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, glm::vec2(0)) << "still: no delta";
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::STATIONARY);

    Push(Finger(SDL_FINGERUP, 4, 0.35f, 0.25f));
    Push(Finger(SDL_FINGERUP, 9, 0.75f, 0.75f));
    window->PumpEvents();
    engine::Engine::Frame(1.0f / 60);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    // The release is seen in the frame above; by the next one the lifted fingers must have left
    // the list.
    window->PumpEvents();
    engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

TEST_F(WindowTest, WheelAndKeysReachTheInput) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Two turns in one frame add up, and the flipped one counts negative: 2 - 1 = 1.
    wheel.wheel.y = 2;
    Push(wheel);
    wheel.wheel.y = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    window->PumpEvents();
    engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(engine::Input::GetAxis("Mouse ScrollWheel"), 1.0f) << "a flipped wheel counts back";
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::ESCAPE));
    Push(Key(SDL_KEYUP, SDLK_ESCAPE));
    window->PumpEvents();
    engine::Engine::Frame(1.0f / 60);
    // The wheel tells only of the frame's own movement, so without a new event it falls back to 0.
    EXPECT_EQ(engine::Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::ESCAPE));
}

}  // namespace
