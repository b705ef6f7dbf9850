#pragma once
// A widget that takes the pointer: pressed when the primary pointer goes down over it, released
// when it comes up. A non-interactable widget still blocks the pointer but does nothing.

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Selectable : public Component {
  public:
    bool interactable = true;
    bool isPressed() const { return pressed_; }

    // Called by the UI system; positions are in canvas units.
    virtual void OnPointerDown(glm::vec2 canvasPoint) { (void)canvasPoint; }
    virtual void OnDrag(glm::vec2 canvasPoint) { (void)canvasPoint; }
    // inside: the pointer came up over this widget.
    virtual void OnPointerUp(glm::vec2 canvasPoint, bool inside) {
        (void)canvasPoint;
        (void)inside;
    }

  private:
    friend class UiSystem;
    bool pressed_ = false;
};

}  // namespace engine
