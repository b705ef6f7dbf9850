/*
 * Rescales its widget when the screen size changes, comparing the canvas width with the width the
 * content needs.
 */
#include "game/ui/FitToWidth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace aqar {

void FitToWidth::Update() {
    // Fitted again only when the window's size changes.
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    if (screen == fittedFor_) return;
    const auto* rect = GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas || contentWidth <= 0) return;
    // Recorded only after the checks above pass, so a missing canvas or unset width is tried again
    // next update.
    fittedFor_ = screen;
    // Content 1200 wide on a canvas of 960 gets 0.8; the cap of 1 stops it growing on wider ones.
    const float scale = std::min(1.0f, canvas->CanvasSize().x / contentWidth);
    if (transform().localScale().x != scale) transform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace aqar
