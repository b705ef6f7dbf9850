#pragma once
// An on/off switch: a click flips it and reports the new state.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable {
  public:
    UiEvent<bool> onValueChanged;
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);  // reports when it changes
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    void OnPointerUp(glm::vec2 canvasPoint, bool inside) override;

  private:
    bool isOn_ = false;
};

}  // namespace engine
