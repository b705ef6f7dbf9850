/*
 * Keeps one screen size for all canvases and derives each canvas's scale from it; enabling a
 * canvas registers it with UiSystem and disabling removes it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
glm::vec2 screenSize{1280, 720};
}

void Canvas::SetScreenSize(glm::vec2 pixels) {
    // At least one pixel each way keeps the logarithms in ScaleFactor finite.
    screenSize = glm::max(pixels, glm::vec2(1));
}
glm::vec2 Canvas::ScreenSize() {
    return screenSize;
}

float Canvas::ScaleFactor() const {
    const glm::vec2 ref = glm::max(referenceResolution, glm::vec2(1));
    const float logW = std::log2(screenSize.x / ref.x);
    const float logH = std::log2(screenSize.y / ref.y);
    const float m = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms lets opposite ratios cancel: double width and half height at match 0.5
    // give 1 and -1, so the scale is 1.
    return std::exp2(logW + (logH - logW) * m);
}

glm::vec2 Canvas::CanvasSize() const {
    return screenSize / ScaleFactor();
}

void Canvas::OnEnable() {
    UiSystem::Register(this);
}
void Canvas::OnDisable() {
    UiSystem::Unregister(this);
}

}  // namespace engine
