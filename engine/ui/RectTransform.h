#pragma once
// Layout of a widget inside its parent's rectangle, in reference-resolution pixels: anchors
// (fractions of the parent), a pivot (fraction of its own size), a position of the pivot
// relative to the anchors, and the size beyond the anchors' span. The object's local scale
// scales the widget and its children about the pivot; a scale of 0 hides it.

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
  public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};

    // Fills the parent (anchors at the corners, no margin).
    void Stretch();
    // Centred at a fixed size.
    void Place(glm::vec2 position, glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f});

    // The rectangle in the parent's layout space, before any scaling.
    UiRect LayoutRect(const UiRect& parentRect) const;
    // The rectangle in canvas units, after the scales of this object and its ancestors.
    UiRect CanvasRect() const;
    // The rectangle in screen pixels (origin bottom-left).
    UiRect ScreenRect() const;
    Canvas* canvas() const;

    struct Affine {
        glm::vec2 scale{1};
        glm::vec2 offset{0};
        glm::vec2 Apply(glm::vec2 p) const { return p * scale + offset; }
    };
    // Layout rect and the affine from layout space to canvas units.
    void Resolve(UiRect& layout, Affine& toCanvas) const;
};

}  // namespace engine
