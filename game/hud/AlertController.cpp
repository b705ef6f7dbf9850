#include "game/hud/AlertController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/CardTimer.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

namespace {
constexpr float kStackStep = 120.0f;
}  // namespace

void AlertController::Setup(const std::string& text) {
    if (alertText) FixArabicText::SetShaped(*alertText, text);
    // Alerts on screen together stack downwards instead of hiding one another.
    int below = 0;
    if (engine::GameObject* parent = gameObject()->GetParent())
        for (const auto& sibling : parent->Children())
            if (sibling.get() != gameObject() && !sibling->isDestroyed() &&
                sibling->GetComponent<AlertController>())
                ++below;
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
        rect->anchoredPosition.y -= kStackStep * static_cast<float>(below);
}

void AlertController::Start() {
    // A message is read at a person's pace: at 2× or 4× it still stays its three seconds, while
    // a skipped presentation (or a simulated game) passes it at once.
    const float speed = engine::Tweens::Speed();
    const float seconds = std::isfinite(speed) ? showDuration * std::max(1.0f, speed) : 0.0f;
    StartCardTimer(*this, seconds, [this] { engine::GameObject::Destroy(gameObject()); });
}

}  // namespace aqar
