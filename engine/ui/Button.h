#pragma once
// A button: a click (press and release over it) runs its onClick actions.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
  public:
    UiEvent<> onClick;
    // What a click does, for code that acts as a person would; ignored when not interactable
    // or not active.
    void Press();
    void OnPointerUp(glm::vec2 canvasPoint, bool inside) override;
};

}  // namespace engine
