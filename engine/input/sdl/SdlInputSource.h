#pragma once
// Turns SDL events into the engine's input state. The window feeds it every event before the
// frame; SDL's top-left, logical-size coordinates become bottom-left drawable pixels.

#include <SDL.h>

#include "engine/input/InputState.h"

namespace engine {

class SdlInputSource : public InputSource {
  public:
    // Sizes of the window in SDL's logical units and in drawable pixels (they differ on
    // high-DPI screens).
    void SetWindowSize(int logicalW, int logicalH, int pixelW, int pixelH);
    void HandleEvent(const SDL_Event& event);
    void Poll(InputState& state) override;

  private:
    glm::vec2 ToPixels(float x, float y) const;
    glm::vec2 FingerToPixels(float nx, float ny) const;

    int logicalW_ = 1, logicalH_ = 1, pixelW_ = 1, pixelH_ = 1;
    InputState pending_;
    bool hasPointer_ = false;
    std::vector<std::pair<long, glm::vec2>> fingersDown_, fingersMoved_;
    std::vector<long> fingersUp_;
    std::vector<KeyCode> keysDown_, keysUp_;
    bool buttonsDown_[InputState::kButtons] = {false, false, false};
    bool buttonsUp_[InputState::kButtons] = {false, false, false};
};

}  // namespace engine
