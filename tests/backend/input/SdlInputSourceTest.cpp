/*
 * Feeds hand-made SDL events to an input source, runs engine frames and checks what Input then
 * reports for the mouse, the wheel and a touch, with no window open.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInputSource.h"

namespace {
SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}
}  // namespace

TEST(SdlInputSource, FlipsToBottomLeftPixelsAndKeepsOneFrameClicks) {
    engine::Engine::Reset();
    engine::SdlInputSource source;
    source.SetWindowSize(640, 360, 1280, 720);  // a high-DPI window
    engine::Input::SetSource(&source);
    source.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 100, 60));
    source.HandleEvent(Button(SDL_MOUSEBUTTONUP, 100, 60));
    engine::Engine::Frame(1.0f / 60);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0))
        << "a press and release in one frame still clicks";
    // There are two pixels to a window point, so (100, 60) becomes (200, 120); counted from the
    // bottom, y is 600.
    EXPECT_EQ(engine::Input::mousePosition(), glm::vec2(200, 720 - 120));
    // The release is held back to this frame, so press and release are seen one after the other.
    engine::Engine::Frame(1.0f / 60);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    source.HandleEvent(wheel);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    source.HandleEvent(finger);
    finger.type = SDL_FINGERUP;
    source.HandleEvent(finger);
    engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(engine::Input::GetAxis("Mouse ScrollWheel"), -1.0f);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    // Finger places are fractions from the top: 0.5 * 1280 = 640 and (1 - 0.25) * 720 = 540.
    EXPECT_EQ(engine::Input::GetTouch(0).position, glm::vec2(640, 540));
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    engine::Engine::Frame(1.0f / 60);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    engine::Engine::Reset();
}
