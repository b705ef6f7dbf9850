/*
 * Holds the input as two snapshots, current and previous, and answers queries from them.
 * BeginFrame shifts current into previous, prepares the next state and lets the active source edit
 * it before it becomes current. The mouse button Down and Up queries compare the two snapshots, so
 * a change shows until the next BeginFrame. SetSource also registers BeginFrame and Reset with the
 * engine.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
InputState current, previous;
InputSource* activeSource = nullptr;
std::function<bool(glm::vec2)> overWidget;

bool ValidButton(int button) {
    return button >= 0 && button < InputState::kButtons;
}
const Touch* FirstLiveTouch(const InputState& s) {
    for (const Touch& t : s.touches)
        if (t.phase != TouchPhase::ENDED) return &t;
    return nullptr;
}
// Touches count as the primary button, as on a phone: held while any finger is down, so
// lifting one finger of a pinch is not a fresh press under the other one.
bool Held(const InputState& s, int button) {
    if (!ValidButton(button)) return false;
    return s.buttons[button] || (button == 0 && FirstLiveTouch(s) != nullptr);
}
}  // namespace

bool Input::GetMouseButton(int button) {
    return Held(current, button);
}
bool Input::GetMouseButtonDown(int button) {
    return Held(current, button) && !Held(previous, button);
}
bool Input::GetMouseButtonUp(int button) {
    return !Held(current, button) && Held(previous, button);
}

glm::vec2 Input::mousePosition() {
    if (const Touch* t = FirstLiveTouch(current)) return t->position;
    // In the frame the last finger lifts there is no live touch left, so the ended one still gives
    // the position; otherwise the release would be read at the mouse pointer.
    if (!current.touches.empty()) return current.touches.front().position;
    return current.pointer;
}

int Input::touchCount() {
    return static_cast<int>(current.touches.size());
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    return current.touches[static_cast<std::size_t>(index)];
}

float Input::GetAxis(std::string_view name) {
    return name == "Mouse ScrollWheel" ? current.scroll : 0.0f;
}
bool Input::GetKey(KeyCode key) {
    return current.keysHeld.count(key) > 0;
}
bool Input::GetKeyDown(KeyCode key) {
    return current.keysPressed.count(key) > 0;
}
bool Input::quitRequested() {
    return current.quit;
}

bool Input::IsPointerOverWidget() {
    // False while no test is installed.
    return overWidget && overWidget(mousePosition());
}
void Input::SetPointerOverWidgetTest(std::function<bool(glm::vec2)> test) {
    overWidget = std::move(test);
}

void Input::SetSource(InputSource* source) {
    activeSource = source;
    Engine::AddSystem("input", FramePhase::INPUT, &Input::BeginFrame, &Input::Reset);
}

InputSource* Input::source() {
    return activeSource;
}

void Input::BeginFrame() {
    previous = current;
    // Pointer, held buttons and held keys are copied because a source reports changes. Scroll,
    // keysPressed and quit start empty in the fresh state, which is what limits them to one frame.
    InputState next;
    next.pointer = current.pointer;
    for (int b = 0; b < InputState::kButtons; ++b) next.buttons[b] = current.buttons[b];
    next.keysHeld = current.keysHeld;
    // Touches carry over; ended ones are gone the frame after they end.
    for (const Touch& t : current.touches)
        if (t.phase != TouchPhase::ENDED)
            next.touches.push_back({t.fingerId, t.position, {0, 0}, TouchPhase::STATIONARY});
    // The source edits next, so queries made during Poll still see the old frame.
    if (activeSource) activeSource->Poll(next);
    current = std::move(next);
}

void Input::Reset() {
    current = previous = InputState{};
    activeSource = nullptr;
    overWidget = nullptr;
}

}  // namespace engine
