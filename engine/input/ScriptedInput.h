#pragma once
// An input source driven by code, for tests and headless runs. State changes apply to the next
// frame; the pointer and buttons hold until changed, the wheel and key presses last one frame.
// Queued actions (Click, Tap) spread themselves over the frames they need.

#include <deque>
#include <functional>

#include "engine/input/InputState.h"

namespace engine {

class ScriptedInput : public InputSource {
  public:
    // Installs itself as the active source.
    ScriptedInput();
    ~ScriptedInput() override;

    void MoveTo(glm::vec2 position);
    void Press(int button = 0);
    void Release(int button = 0);
    void Scroll(float steps);
    void PressKey(KeyCode key);  // down for one frame, then up
    void TouchDown(long fingerId, glm::vec2 position);
    void TouchMove(long fingerId, glm::vec2 position);
    void TouchUp(long fingerId);
    void Quit();

    // Pointer to position and button 0 down on the next frame, up on the frame after.
    void Click(glm::vec2 position);
    bool idle() const { return script_.empty(); }

    void Poll(InputState& state) override;

  private:
    std::deque<std::function<void(InputState&)>> script_;  // one entry per frame
    std::vector<std::function<void(InputState&)>> nextFrame_;
    std::vector<KeyCode> released_, releasing_;  // tapped keys, let go one frame later
};

}  // namespace engine
