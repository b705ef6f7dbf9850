/*
 * Offers a landed-on deed and turns the answer into an event or a plain close. Awake finds the
 * widgets and wires the buttons, so it has to run before SetupCard fills in the price and the
 * deed's face. A computer's choice goes through the same handlers as the buttons. The finished_
 * flag is shared by all three answers: once one is accepted, the others do nothing.
 */
#include "game/hud/ForSaleCard.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/DeedFace.h"
#include "game/board/Payment.h"
#include "game/board/Property.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/hud/PropertyCard.h"
#include "game/players/PlayerBehavior.h"
#include "game/strategy/ComputerStrategy.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

ForSaleCard::ForSaleCard()
    : OnBuy(&Channels::OnBuy), OnAuctionClicked(&Channels::OnAuctionClicked) {}

void ForSaleCard::Awake() {
    GetFields();
    if (buyButton) buyButton->onClick.AddListener([this] { BuyPressed(); });
    if (auctionButton) auctionButton->onClick.AddListener([this] { AuctionPressed(); });
    if (cancelButton) cancelButton->onClick.AddListener([this] { OnCancel(); });
}

// Widgets are found by their order in the template: the first text is the caption, and the buttons
// are buy, auction and cancel in turn. The caption is saved here because SetupCard overwrites the
// text with the price added.
void ForSaleCard::GetFields() {
    rentText = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (rentText) caption_ = rentText->text;
    std::vector<engine::Button*> buttons =
        gameObject()->GetComponentsInChildren<engine::Button>(true);
    if (buttons.size() > 0) buyButton = buttons[0];
    if (buttons.size() > 1) auctionButton = buttons[1];
    if (buttons.size() > 2) cancelButton = buttons[2];
    propertyCard = gameObject()->GetComponentInChildren<PropertyCard>(true);
}

// The listeners capture this card, so they are dropped when it goes out of use.
void ForSaleCard::OnDisable() {
    for (engine::Button* b : {buyButton, auctionButton, cancelButton})
        if (b) b->onClick.RemoveAllListeners();
}

void ForSaleCard::SetupCard(Property* property, PlayerBehavior* lander,
                            std::function<void()> onComplete) {
    OnComplete = std::move(onComplete);
    player = lander;
    currentProperty = property;
    // Without a deed or a player the card gets no price and no computer answer. OnCancel needs
    // neither, so declining still closes it and runs OnComplete.
    if (!property || !lander) return;
    if (propertyCard) cardImage = ShowDeedCard(*property, *propertyCard->gameObject());
    // The price joins the caption in reading order before the whole is shaped; shaping the
    // caption first and appending digits would put the number on the wrong side.
    if (rentText) FixArabicText::SetShaped(*rentText, caption_ + std::to_string(property->price));
    if (!lander->isComputer) return;
    switch (ComputerStrategy::For(lander).ChooseLandedOnUnclaimed(lander, property)) {
        case ForSaleOption::BUY:
            BuyPressed();
            break;
        case ForSaleOption::AUCTION:
            AuctionPressed();
            break;
        case ForSaleOption::CANCEL:
            OnCancel();
            break;
    }
}

void ForSaleCard::BuyPressed() {
    if (finished_ || !currentProperty || !player) return;
    auto data = std::make_shared<OnBuyEventData>();
    data->property = currentProperty;
    // Affordability is read before the event, whose listeners may change the balance. The event is
    // raised in either case; when the price is out of reach finished_ stays false and the buttons
    // keep working.
    if (CanAfford(player->balance, currentProperty->price)) ShowCard();
    Raise(OnBuy, this, data);
}

// Locks the card at once, then lets the animation play; OnComplete and the destruction wait until
// it ends.
void ForSaleCard::ShowCard() {
    finished_ = true;
    for (engine::Button* b : {buyButton, auctionButton, cancelButton})
        if (b) b->interactable = false;
    auto done = [this] {
        if (OnComplete) OnComplete();
        engine::GameObject::Destroy(gameObject());
    };
    if (!propertyCard) {
        // Without a deed holder there is nothing to animate, yet the wait is the same: 1 second
        // plus 2. The link stops the callback, which captures this, from running after the object
        // is gone.
        engine::Tweens::Wait(duration + 2.0f, done).SetLink(gameObject());
        return;
    }
    engine::Transform& holder = propertyCard->transform();
    // The turn, move and growth are joined and run together for one second; the interval then
    // holds the result for two more.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalRotate(holder, {0, 0, 0}, duration))
        .Join(engine::Tweens::LocalMove(holder, {-336, 35, -41}, duration))
        .Join(engine::Tweens::Scale(holder, 150.0f, duration))
        .AppendInterval(2.0f)
        .OnComplete(done)
        .SetLink(gameObject());
}

// Closes without calling OnComplete, unlike buying and declining: from here the flow belongs to
// whoever listens for the auction event.
void ForSaleCard::AuctionPressed() {
    if (finished_ || !currentProperty) return;
    finished_ = true;
    auto data = std::make_shared<OnAuctionClickedEventData>();
    data->auctionedProperty = currentProperty;
    Raise(OnAuctionClicked, this, data);
    engine::GameObject::Destroy(gameObject());
}

void ForSaleCard::OnCancel() {
    if (finished_) return;
    Finish();
}

void ForSaleCard::Finish() {
    finished_ = true;
    if (OnComplete) OnComplete();
    engine::GameObject::Destroy(gameObject());
}

}  // namespace aqar
