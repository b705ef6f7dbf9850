/*
 * Turns anchors, pivot, position and size into rectangles. Resolve climbs through the parents
 * until it meets a canvas or an object without a parent rect; on the way back each level lays
 * itself out in its parent's unscaled rectangle and adds its own scale to the mapping. CanvasRect
 * applies that mapping and ScreenRect multiplies by the canvas's factor. Nothing is cached, so
 * each call walks the ancestors again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::Place(glm::vec2 position, glm::vec2 size, glm::vec2 anchor) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

UiRect RectTransform::LayoutRect(const UiRect& parent) const {
    const glm::vec2 ps = parent.size();
    const glm::vec2 aMin = parent.min + anchorMin * ps;
    const glm::vec2 aMax = parent.min + anchorMax * ps;
    const glm::vec2 size = (aMax - aMin) + sizeDelta;
    // With a parent 200 wide, anchors and pivot at 0.5, position 10 and sizeDelta 100, the pivot
    // lands at 110 and the rectangle runs from 60 to 160. Stretched anchors with sizeDelta -20 and
    // position 0 give 10 to 190.
    const glm::vec2 pivotAt = aMin + (aMax - aMin) * pivot + anchoredPosition;
    return {pivotAt - size * pivot, pivotAt + size * (glm::vec2(1) - pivot)};
}

void RectTransform::Resolve(UiRect& layout, Affine& toCanvas) const {
    GameObject* parentObject = gameObject()->GetParent();
    RectTransform* parent = parentObject ? parentObject->GetComponent<RectTransform>() : nullptr;
    Canvas* own = gameObject()->GetComponent<Canvas>();
    if (own || !parent) {
        // A canvas (or a widget without a parent rect) spans the canvas.
        const glm::vec2 size = own ? own->CanvasSize() : Canvas::DefaultReference();
        layout = {{0, 0}, size};
        toCanvas = {};
        const glm::vec3 s = gameObject()->GetTransform().localScale();
        // A canvas ignores its own anchors and takes its full size; only a widget without a parent
        // rect is laid out inside the default one.
        if (!own) layout = LayoutRect(layout);
        const glm::vec2 pivotAt = layout.min + layout.size() * pivot;
        toCanvas.scale = {s.x, s.y};
        // This offset keeps the pivot in place: pivot 100 and scale 2 give offset -100, and 100 *
        // 2 - 100 is 100 again.
        toCanvas.offset = pivotAt - pivotAt * toCanvas.scale;
        return;
    }
    UiRect parentLayout;
    Affine parentAffine;
    parent->Resolve(parentLayout, parentAffine);
    layout = LayoutRect(parentLayout);
    const glm::vec3 s = gameObject()->GetTransform().localScale();
    const glm::vec2 pivotAt = layout.min + layout.size() * pivot;
    // Scale about the pivot, then the parent's mapping.
    Affine own2{{s.x, s.y}, pivotAt - pivotAt * glm::vec2(s.x, s.y)};
    // Parent scale 2, offset 5 and own scale 3, offset 4 combine to scale 6, offset 13.
    toCanvas = {parentAffine.scale * own2.scale,
                parentAffine.scale * own2.offset + parentAffine.offset};
}

UiRect RectTransform::CanvasRect() const {
    UiRect layout;
    Affine a;
    Resolve(layout, a);
    UiRect r{a.Apply(layout.min), a.Apply(layout.max)};
    // A negative scale mirrors; keep min below max.
    if (r.min.x > r.max.x) std::swap(r.min.x, r.max.x);
    if (r.min.y > r.max.y) std::swap(r.min.y, r.max.y);
    return r;
}

UiRect RectTransform::ScreenRect() const {
    const UiRect r = CanvasRect();
    Canvas* c = canvas();
    // Without a canvas above, canvas units count as pixels.
    const float f = c ? c->ScaleFactor() : 1.0f;
    return {r.min * f, r.max * f};
}

Canvas* RectTransform::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

}  // namespace engine
