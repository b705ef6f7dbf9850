/*
 * Queues input changes as closures and applies them when Input calls Poll. Direct calls go into
 * nextFrame_, which the next Poll runs whole, in call order; Click adds entries to script_, of
 * which a Poll runs at most one. The closures capture their arguments by value, since they run
 * after the call has returned.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

ScriptedInput::ScriptedInput() {
    Input::SetSource(this);
}

ScriptedInput::~ScriptedInput() {
    if (Input::source() == this) Input::SetSource(nullptr);
}

void ScriptedInput::MoveTo(glm::vec2 p) {
    nextFrame_.push_back([p](InputState& s) { s.pointer = p; });
}
void ScriptedInput::Press(int button) {
    nextFrame_.push_back([button](InputState& s) {
        if (button >= 0 && button < InputState::kButtons) s.buttons[button] = true;
    });
}
void ScriptedInput::Release(int button) {
    nextFrame_.push_back([button](InputState& s) {
        if (button >= 0 && button < InputState::kButtons) s.buttons[button] = false;
    });
}
void ScriptedInput::Scroll(float steps) {
    nextFrame_.push_back([steps](InputState& s) { s.scroll += steps; });
}
void ScriptedInput::PressKey(KeyCode key) {
    nextFrame_.push_back([key](InputState& s) {
        s.keysPressed.insert(key);
        s.keysHeld.insert(key);
    });
    released_.push_back(key);
}
void ScriptedInput::TouchDown(long id, glm::vec2 p) {
    nextFrame_.push_back([id, p](InputState& s) {
        s.touches.push_back({id, p, {0, 0}, TouchPhase::BEGAN});
    });
}
void ScriptedInput::TouchMove(long id, glm::vec2 p) {
    nextFrame_.push_back([id, p](InputState& s) {
        for (Touch& t : s.touches)
            if (t.fingerId == id) {
                t.deltaPosition = p - t.position;
                t.position = p;
                t.phase = TouchPhase::MOVED;
            }
    });
}
void ScriptedInput::TouchUp(long id) {
    nextFrame_.push_back([id](InputState& s) {
        for (Touch& t : s.touches)
            if (t.fingerId == id) t.phase = TouchPhase::ENDED;
    });
}
void ScriptedInput::Quit() {
    nextFrame_.push_back([](InputState& s) { s.quit = true; });
}

// Two clicks queued together take four frames: down, up, down, up.
void ScriptedInput::Click(glm::vec2 p) {
    script_.push_back([p](InputState& s) {
        s.pointer = p;
        s.buttons[0] = true;
    });
    script_.push_back([](InputState& s) { s.buttons[0] = false; });
}

void ScriptedInput::Poll(InputState& state) {
    // Releases come before new changes, so a key tapped again for the following frame stays held.
    // The swap then makes the keys pressed for this frame the ones to release in the next Poll.
    for (KeyCode key : releasing_) state.keysHeld.erase(key);
    releasing_.swap(released_);
    released_.clear();
    for (auto& change : nextFrame_) change(state);
    nextFrame_.clear();
    if (script_.empty()) return;
    auto step = std::move(script_.front());
    script_.pop_front();
    // Runs after the direct changes, so the pressing step of a click wins over a MoveTo for the
    // same frame.
    step(state);
}

}  // namespace engine
