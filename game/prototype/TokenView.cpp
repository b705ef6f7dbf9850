#include "game/prototype/TokenView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace aqar {

glm::vec2 TokenView::ToBoardPixels(glm::vec2 world, glm::vec2 worldMin, float unitPixels) {
    // The added half puts a body at the middle of its square: with worldMin (0, 0) and 80 pixels a
    // unit, world (2, 0) becomes (200, 40).
    return (world - worldMin + glm::vec2(0.5f)) * unitPixels;
}

glm::vec2 TokenView::BoardPixels(glm::vec2 world) const {
    return ToBoardPixels(world, worldMin, unitPixels) + pixelOffset;
}

void TokenView::Refresh() {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (rb && rect) rect->anchoredPosition = BoardPixels(rb->position());
}

}  // namespace aqar
