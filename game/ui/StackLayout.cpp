/*
 * Rewrites the anchors, pivot and position of the object's live children on every update, so
 * positions set on them by hand do not last. Sizes are read but never changed.
 */
#include "game/ui/StackLayout.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace aqar {

namespace {
std::vector<engine::RectTransform*> LiveRects(const engine::GameObject& parent) {
    std::vector<engine::RectTransform*> out;
    for (const auto& child : parent.Children()) {
        // Hidden children are skipped as well as destroyed ones, so hiding a child closes its gap.
        if (child->isDestroyed() || !child->activeSelf()) continue;
        if (auto* rect = child->GetComponent<engine::RectTransform>()) out.push_back(rect);
    }
    return out;
}

void Anchor(engine::RectTransform& rect, glm::vec2 anchor, glm::vec2 position) {
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = anchor;
    rect.anchoredPosition = position;
}
}  // namespace

void StackLayout::Refresh() {
    const std::vector<engine::RectTransform*> rects = LiveRects(*gameObject());
    // Also keeps size() - 1 below from wrapping round on an empty list.
    if (rects.empty()) return;
    if (mode == Mode::EDGES) {
        Anchor(*rects[0], {0.0f, 0.5f}, {margin, 0.0f});
        if (rects.size() > 1) Anchor(*rects[1], {1.0f, 0.5f}, {-margin, 0.0f});
        return;
    }
    if (mode == Mode::COLUMN) {
        // Offsets from the top are negative: margin 10, spacing 16 and a first child 50 high give
        // -10, then -76.
        float y = -margin;
        for (engine::RectTransform* rect : rects) {
            Anchor(*rect, {0.5f, 1.0f}, {0.0f, y});
            y -= rect->sizeDelta.y + spacing;
        }
        return;
    }
    // Widths 100 and 200 with spacing 16 total 316, so x starts at -158 and the centres fall at
    // -108 and 58.
    float total = spacing * static_cast<float>(rects.size() - 1);
    for (engine::RectTransform* rect : rects) total += rect->sizeDelta.x;
    float x = -total / 2.0f;
    for (engine::RectTransform* rect : rects) {
        Anchor(*rect, {0.5f, 0.5f}, {x + rect->sizeDelta.x / 2.0f, 0.0f});
        x += rect->sizeDelta.x + spacing;
    }
}

}  // namespace aqar
