/*
 * Flips on a release inside while interactable and active; setting the current state again reports
 * nothing.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerUp(glm::vec2, bool inside) {
    if (inside && interactable && isActiveAndEnabled()) SetIsOn(!isOn_);
}

}  // namespace engine
