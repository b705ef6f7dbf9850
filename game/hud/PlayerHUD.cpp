#include "game/hud/PlayerHUD.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/FixArabicText.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

void PlayerHUD::Awake() {
    // Searched below the panel's own object, so the background image on the panel is skipped.
    for (const auto& child : gameObject()->Children()) {
        if (!token) token = child->GetComponentInChildren<engine::Image>(true);
        if (!balanceText) balanceText = child->GetComponentInChildren<engine::Text>(true);
    }
}

void PlayerHUD::Setup(const PlayerBehavior& player) {
    playerName = player.playerName;
    ChangeBalanceText(player.balance);
}

void PlayerHUD::Setup(const SerializedPlayerHUD& data) {
    playerName = data.nameText;
    if (balanceText) balanceText->text = FixArabicText::Digits(data.balanceText);
}

SerializedPlayerHUD PlayerHUD::GetData() const {
    SerializedPlayerHUD data;
    data.nameText = playerName;
    data.balanceText = balanceText ? balanceText->text : "";
    return data;
}

void PlayerHUD::Activate() {
    SetBackground(activeBackground, true);
}

void PlayerHUD::Deactivate() {
    SetBackground(inactiveBackground, false);
}

void PlayerHUD::SetBackground(const std::string& sprite, bool active) {
    active_ = active;
    engine::GameObject* object = background.Get();
    if (!object) return;
    if (auto* image = object->GetComponent<engine::Image>()) {
        image->sprite = sprite;
        image->color = active ? activeColor : inactiveColor;
    }
}

void PlayerHUD::ChangeBalanceText(int amount) {
    if (balanceText) balanceText->text = FixArabicText::Number(amount);
}

}  // namespace aqar
