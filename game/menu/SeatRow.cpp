/*
 * Works out the whole row afresh from the active children on each call, keeping no state between
 * calls.
 */
#include "game/menu/SeatRow.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace aqar {

void SeatRow::Arrange() {
    std::vector<engine::RectTransform*> items;
    for (const auto& child : gameObject()->Children()) {
        if (child->isDestroyed() || !child->activeSelf()) continue;  // leaving at frame end
        if (auto* rt = child->GetComponent<engine::RectTransform>()) items.push_back(rt);
    }
    // With no items, the unsigned size() - 1 below would wrap round.
    if (items.empty()) return;
    // Three items at spacing 380 land at 380, 0 and -380.
    const float first = 0.5f * spacing * static_cast<float>(items.size() - 1);
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->anchoredPosition = {first - spacing * static_cast<float>(i), 0.0f};
}

}  // namespace aqar
