/*
 * Collects SDL events between frames and turns them into one frame's state. HandleEvent converts
 * positions to pixels and records what happened in pending_, the button flags and the finger and
 * key lists. Poll applies these records to the state it is handed, which already carries the held
 * input of the frame before, then clears them, keeping back releases that must show a frame later.
 */
#include "engine/input/sdl/SdlInputSource.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {
std::optional<KeyCode> MapKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::SPACE;
        case SDLK_ESCAPE:
            return KeyCode::ESCAPE;
        case SDLK_RETURN:
            return KeyCode::RETURN;
        case SDLK_BACKSPACE:
            return KeyCode::BACKSPACE;
        case SDLK_F11:
            return KeyCode::F11;
        case SDLK_F12:
            return KeyCode::F12;
        case SDLK_LEFT:
            return KeyCode::LEFT;
        case SDLK_RIGHT:
            return KeyCode::RIGHT;
        case SDLK_UP:
            return KeyCode::UP;
        case SDLK_DOWN:
            return KeyCode::DOWN;
        default:
            return std::nullopt;
    }
}
// -1 marks a button the engine doesn't track; HandleEvent drops it.
int MapButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

// Sizes are at least 1 because ToPixels divides by the logical ones.
void SdlInputSource::SetWindowSize(int logicalW, int logicalH, int pixelW, int pixelH) {
    logicalW_ = std::max(1, logicalW);
    logicalH_ = std::max(1, logicalH);
    pixelW_ = std::max(1, pixelW);
    pixelH_ = std::max(1, pixelH);
}

// With a logical size of 800x600 and 1600x1200 pixels, (100, 50) becomes (200, 1100).
glm::vec2 SdlInputSource::ToPixels(float x, float y) const {
    const float sx = static_cast<float>(pixelW_) / static_cast<float>(logicalW_);
    const float sy = static_cast<float>(pixelH_) / static_cast<float>(logicalH_);
    return {x * sx, static_cast<float>(pixelH_) - y * sy};
}

// SDL gives finger positions as fractions of the window, so no logical size is involved: (0.25,
// 0.25) in 1600x1200 pixels is (400, 900).
glm::vec2 SdlInputSource::FingerToPixels(float nx, float ny) const {
    return {nx * static_cast<float>(pixelW_), (1.0f - ny) * static_cast<float>(pixelH_)};
}

void SdlInputSource::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            pending_.quit = true;
            break;
        case SDL_MOUSEMOTION:
            // Touches also arrive as synthetic mouse events; the finger events carry them.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pending_.pointer =
                ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            hasPointer_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int b = MapButton(e.button.button);
            if (b < 0) break;
            // The button event carries its own position, so the pointer is right even with no
            // motion event before it.
            pending_.pointer =
                ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            hasPointer_ = true;
            (e.type == SDL_MOUSEBUTTONDOWN ? buttonsDown_ : buttonsUp_)[b] = true;
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // Summed because several wheel events can arrive in one frame. With flipped scrolling
            // SDL reports the opposite sign, which is undone here.
            pending_.scroll += static_cast<float>(
                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;
        case SDL_FINGERDOWN:
            fingersDown_.push_back(
                {static_cast<long>(e.tfinger.fingerId), FingerToPixels(e.tfinger.x, e.tfinger.y)});
            break;
        case SDL_FINGERMOTION:
            fingersMoved_.push_back(
                {static_cast<long>(e.tfinger.fingerId), FingerToPixels(e.tfinger.x, e.tfinger.y)});
            break;
        case SDL_FINGERUP:
            fingersUp_.push_back(static_cast<long>(e.tfinger.fingerId));
            break;
        case SDL_KEYDOWN:
            // Auto-repeat would otherwise put a held key into keysPressed again and again.
            if (e.key.repeat) break;
            if (auto k = MapKey(e.key.keysym.sym)) keysDown_.push_back(*k);
            break;
        case SDL_KEYUP:
            if (auto k = MapKey(e.key.keysym.sym)) keysUp_.push_back(*k);
            break;
        default:
            break;
    }
}

void SdlInputSource::Poll(InputState& state) {
    // Before the first mouse event pending_.pointer is just the zero default, so the carried
    // pointer is kept.
    if (hasPointer_) state.pointer = pending_.pointer;
    state.scroll = pending_.scroll;
    state.quit = pending_.quit;
    // A press and a release within one frame still show as a press for that frame.
    for (int b = 0; b < InputState::kButtons; ++b) {
        if (buttonsDown_[b])
            state.buttons[b] = true;
        else if (buttonsUp_[b])
            state.buttons[b] = false;
    }
    // New touches go in before moves are applied, so that a move in the same frame finds its
    // touch.
    for (auto& [id, p] : fingersDown_) state.touches.push_back({id, p, {0, 0}, TouchPhase::BEGAN});
    for (auto& [id, p] : fingersMoved_)
        for (Touch& t : state.touches)
            if (t.fingerId == id) {
                // Adds up over several moves in a frame: x going from 10 to 15 to 22 gives 5 + 7 =
                // 12.
                t.deltaPosition += p - t.position;
                t.position = p;
                // A finger that lands and moves in one frame stays BEGAN, so its start isn't lost.
                if (t.phase != TouchPhase::BEGAN) t.phase = TouchPhase::MOVED;
            }
    std::vector<long> lateUps;
    for (long id : fingersUp_) {
        const bool downNow = std::any_of(fingersDown_.begin(), fingersDown_.end(),
                                         [id](const auto& d) { return d.first == id; });
        if (downNow) {  // a tap within one frame still shows as a touch for that frame
            lateUps.push_back(id);
            continue;
        }
        for (Touch& t : state.touches)
            if (t.fingerId == id) t.phase = TouchPhase::ENDED;
    }
    for (KeyCode k : keysDown_) {
        state.keysHeld.insert(k);
        state.keysPressed.insert(k);
    }
    // A key pressed and released within the frame ends up in keysPressed but not in keysHeld, so
    // unlike a button it needs no late release.
    for (KeyCode k : keysUp_) state.keysHeld.erase(k);

    // Releases that came in the same frame as their press apply next frame.
    for (int b = 0; b < InputState::kButtons; ++b) {
        buttonsUp_[b] = buttonsDown_[b] && buttonsUp_[b];
        buttonsDown_[b] = false;
    }
    pending_.scroll = 0;
    pending_.quit = false;
    fingersDown_.clear();
    fingersMoved_.clear();
    // With fingersDown_ emptied, the next Poll can turn these touches, by then carried over as
    // STATIONARY, to ENDED.
    fingersUp_ = std::move(lateUps);
    keysDown_.clear();
    keysUp_.clear();
}

}  // namespace engine
