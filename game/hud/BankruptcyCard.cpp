#include "game/hud/BankruptcyCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/hud/CardTimer.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

void BankruptcyCard::Setup(const std::string& playerName, std::function<void()> complete) {
    // Seat names are Arabic: drawn unshaped they would read backwards and unjoined.
    if (nameText) FixArabicText::SetShaped(*nameText, playerName);
    onComplete = std::move(complete);
}

void BankruptcyCard::Start() {
    StartCardTimer(*this, showDuration, [this] {
        if (onComplete) onComplete();
        engine::GameObject::Destroy(gameObject());
    });
}

}  // namespace aqar
