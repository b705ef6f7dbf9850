#include "game/ui/FitToWidth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace aqar {

void FitToWidth::Update() {
    const auto* rect = GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas || contentWidth <= 0) return;
    const float scale = std::min(1.0f, canvas->CanvasSize().x / contentWidth);
    if (transform().localScale().x != scale) transform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace aqar
