/*
 * Shows a drawn card's text over one of two backgrounds, waits, then hands control back. Setup
 * stores the completion action that the timer begun in Start later runs.
 */
#include "game/hud/ChanceCardUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/hud/CardTimer.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

namespace {
// Hides by zero scale, so the object itself stays active; an empty handle is skipped.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    const float s = shown ? 1.0f : 0.0f;
    if (engine::GameObject* o = object.Get()) o->GetTransform().SetLocalScale({s, s, s});
}
}  // namespace

void ChanceCardUI::Setup(const std::string& text, Chance_Card_type type,
                         std::function<void()> onComplete) {
    OnComplete = std::move(onComplete);
    if (cardText) FixArabicText::SetShaped(*cardText, text);
    const bool luck = type == Chance_Card_type::LUCK;
    SetShown(luckBG, luck);
    SetShown(courtBG, !luck);
}

void ChanceCardUI::ChangeText(const std::string& text) {
    if (cardText) cardText->text = text;
}

void ChanceCardUI::Start() {
    // The action runs while the card still exists; destruction comes after it.
    StartCardTimer(*this, showDuration, [this] {
        if (OnComplete) OnComplete();
        engine::GameObject::Destroy(gameObject());
    });
}

void CourtCardUI::ChangeText(const std::string& text) {
    if (cardText) cardText->text = text;
}

}  // namespace aqar
