/*
 * Runs the click actions through Press, which a release inside the button also reaches.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

void Button::OnPointerUp(glm::vec2, bool inside) {
    if (inside) Press();
}

}  // namespace engine
