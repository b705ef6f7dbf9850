/*
 * Fills a rent card from a property and closes it by timer. Awake must run before SetupCard,
 * because it finds the label and keeps its template text in tail_, from which ChangeInfoText
 * builds the sentence. Start hands ShowCard to the timer, and ShowCard runs the completion action
 * and removes the card.
 */
#include "game/hud/RentCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/board/DeedFace.h"
#include "game/board/Property.h"
#include "game/hud/CardTimer.h"
#include "game/hud/PropertyCard.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

namespace {
// "to player"; a name is not joined to the preposition, so it reads whatever the name is.
constexpr const char* kToPlayer = " للاعب ";

// Strips spaces only, not tabs or line breaks. For "  ab " first is 2 and the last non-space is 3,
// so two characters are kept.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}
}  // namespace

void RentCard::Awake() {
    infoText = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (infoText) tail_ = infoText->text;
    propertyCard = gameObject()->GetComponentInChildren<PropertyCard>(true);
}

void RentCard::Start() {
    StartCardTimer(*this, showDuration, [this] { ShowCard(); });
}

int RentCard::RentShown(const Property& property) {
    return property.GetRentAmount();
}

void RentCard::SetupCard(Property* property, std::function<void()> onComplete) {
    // Stored before the null check, so a card without a property still runs its action when the
    // time is up.
    OnComplete = std::move(onComplete);
    if (!property) return;
    ChangeInfoText(RentShown(*property), property->owner);
    currentProperty = property;
    if (propertyCard) cardImage = ShowDeedCard(*property, *propertyCard->gameObject());
}

void RentCard::ChangeInfoText(int rentAmount, const std::string& playerName) {
    const std::string amount = std::to_string(rentAmount);
    engine::Log::Info(playerName + "ل " + amount + tail_);
    // The log line above is written even when the card has no label.
    if (!infoText) return;
    // Shown in reading order: "<tail> <amount> to player <name>".
    FixArabicText::SetShaped(*infoText, Trimmed(tail_) + " " + amount + kToPlayer + playerName);
}

void RentCard::ShowCard() {
    // Runs before the card is destroyed, while the members it may rely on still exist.
    if (OnComplete) OnComplete();
    engine::GameObject::Destroy(gameObject());
}

}  // namespace aqar
