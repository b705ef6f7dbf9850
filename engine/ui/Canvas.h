#pragma once
// The root of a widget tree. Widgets are laid out in reference-resolution pixels; the canvas
// scales them to the screen (blending the width and height ratios, so a wider or taller window
// keeps the layout's proportions), and draws and hit-tests its tree in hierarchy order.

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas : public Component {
  public:
    glm::vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;  // 0: follow the width, 1: follow the height
    int sortingOrder = 0;             // higher canvases draw over and catch the pointer first

    float ScaleFactor() const;
    glm::vec2 CanvasSize() const;  // in reference pixels

    // The screen in pixels, set by the window (or by tests); 1280x720 until then.
    static void SetScreenSize(glm::vec2 pixels);
    static glm::vec2 ScreenSize();
    static glm::vec2 DefaultReference() { return {1920, 1080}; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
