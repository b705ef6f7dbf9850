#pragma once
// What the input devices report for one frame. Positions are window pixels with the origin at
// the bottom-left corner, y up, the same space the cameras' screen conversions use.

#include <glm/glm.hpp>
#include <set>
#include <vector>

namespace engine {

enum class KeyCode { SPACE, ESCAPE, RETURN, BACKSPACE, F11, F12, LEFT, RIGHT, UP, DOWN };
enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED };

struct Touch {
    long fingerId = 0;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};  // movement since the previous frame
    TouchPhase phase = TouchPhase::BEGAN;
};

struct InputState {
    static constexpr int kButtons = 3;
    glm::vec2 pointer{0};
    bool buttons[kButtons] = {false, false, false};
    float scroll = 0;  // wheel steps this frame, positive away from the user
    std::vector<Touch> touches;
    std::set<KeyCode> keysHeld;
    std::set<KeyCode> keysPressed;  // went down this frame
    bool quit = false;
};

// Fills the state of the next frame.
class InputSource {
  public:
    virtual ~InputSource() = default;
    virtual void Poll(InputState& state) = 0;
};

}  // namespace engine
