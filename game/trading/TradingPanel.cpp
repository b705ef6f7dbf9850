/*
 * Displays one party's half of the offer and opens the chooser for its money. Setup ties the panel
 * to a player and a side, and after that channel events keep it current. Both panels of a screen
 * hear the same events, so each one filters them: touches by who owns the square, money changes by
 * the isTradee flag. The panel only shows the offer; TradingManager keeps its own lists and
 * amounts from the same events.
 */
#include "game/trading/TradingPanel.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/auction/TokenPicture.h"
#include "game/board/Payment.h"
#include "game/board/SquareBehavior.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/players/PlayerBehavior.h"
#include "game/trading/AmountText.h"
#include "game/trading/MoneySlider.h"
#include "game/trading/TradingPropertyList.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

void TradingPanel::Awake() {
    SetupListeners();
}

namespace {
using Slot = ListenerSlot<TradingPanel>;
constexpr Slot kListeners[] = {
    {&Channels::OnTouched, "onTouchedListener", &TradingPanel::onTouchedListener},
    {&Channels::OnTradeMoneyChanged, "onTradeMoneyChangedListener",
     &TradingPanel::onTradeMoneyChangedListener},
    {&Channels::OnMakeOfferValidated, "onMakeOfferValidatedListener",
     &TradingPanel::onMakeOfferValidatedListener},
};
}  // namespace

ListenerTable<TradingPanel> TradingPanel::Listeners() {
    return kListeners;
}

void TradingPanel::SetupListeners() {
    namespace Ch = Channels;
    using C = engine::Component;
    // Binds the listener fields, which start out null, before the Listen calls use them.
    BindListeners(*this, "TradingPanel", Listeners());
    Listen(onTouchedListener, Ch::OnTouched, [this](C* sender, OnTouchedEventData& touch) {
        if (touch.touchContext == TouchContext::TRADING)
            AddProperty(SenderAs<SquareBehavior>(sender));
    });
    Listen(onTradeMoneyChangedListener, Ch::OnTradeMoneyChanged,
           [this](C*, OnTradeMoneyChangedEventData& money) {
               // The event carries the side it belongs to; without this test both panels would
               // show the same amount.
               if (money.isTradee == isTradee) OnMoneyChanged(money.amount);
           });
    Listen(onMakeOfferValidatedListener, Ch::OnMakeOfferValidated,
           [this](C*) { DisableMoneyButton(); });
}

void TradingPanel::Setup(PlayerBehavior* sidePlayer, bool tradeeSide) {
    // Player and side are stored before the null check because the touch and money filters and
    // InsertToken read them later. Without a player the visible parts keep what the template gave
    // them.
    player = sidePlayer;
    isTradee = tradeeSide;
    if (!player) return;
    SetColor(player->playerColor);
    InsertToken(player->tokenImage, isTradee);
    SetBalance(player->balance);
}

void TradingPanel::SetColor(glm::vec4 color) {
    if (background) background->color = color;
    if (!moneyButton) return;
    if (auto* image = moneyButton->GetComponent<engine::Image>()) image->color = color;
}

// Needs player to be set already, since the fallback picture takes its colour. For the tradee's
// side each image's flipX is inverted, not set, so an image that was already mirrored turns back.
void TradingPanel::InsertToken(const engine::Template& tokenImage, bool tradeeSide) {
    if (!tokenParent || !player) return;
    // Without a valid template an empty object stands in, and the image check below then gives it
    // the pawn.
    token = tokenImage.valid() ? tokenImage.Instantiate(tokenParent)
                               : engine::GameObject::Create("Token", tokenParent);
    if (!token) return;
    // A picture object without a UI image of its own gets the pawn in the player's colour.
    if (!token->GetComponentInChildren<engine::Image>(true)) {
        // The added image needs a rectangle to draw into, so one is added and stretched if the
        // object has none.
        if (!token->GetComponent<engine::RectTransform>())
            token->AddComponent<engine::RectTransform>()->Stretch();
        TokenPicture::Show(token->AddComponent<engine::Image>(),
                           TokenPicture::Look{"token", player->playerColor});
    }
    // Images draw into their rectangle whatever the sign of the scale, so mirror the images.
    if (tradeeSide)
        for (engine::Image* image : token->GetComponentsInChildren<engine::Image>(true))
            image->flipX = !image->flipX;
}

void TradingPanel::SetBalance(int balance) {
    if (playerBalance) playerBalance->text = FixArabicText::Number(balance);
}

void TradingPanel::OnMoneyButtonClick() {
    if (!player || !moneySlider.valid()) return;
    // The chooser is attached two levels up, to the screen, so it does not become a child of this
    // panel or of the row of panels.
    engine::GameObject* panels = gameObject()->GetParent();
    engine::GameObject* screen = panels ? panels->GetParent() : nullptr;
    if (!screen) return;
    // The click itself changes no amount. The chooser receives the present amount, a limit worked
    // out from the balance at this moment, and the side; the panel's amount changes when
    // OnTradeMoneyChanged arrives.
    engine::GameObject* copy = moneySlider.Instantiate(screen);
    if (auto* chooser = copy ? copy->GetComponent<MoneySlider>() : nullptr)
        chooser->Setup(amount, static_cast<float>(LargestAffordable(player->balance)), isTradee);
}

void TradingPanel::AddProperty(SquareBehavior* square) {
    // The owner test keeps a touch out of the other party's panel, and a square without a deed has
    // nothing to show. Passing a deed that is already listed takes its row out.
    if (square && itemsList && square->IsOwnedBy(player) && square->property)
        itemsList->AddProperty(square->property);
}

void TradingPanel::OnMoneyChanged(float newAmount) {
    // Kept as the unrounded float so the chooser can be opened again with it; TradingManager
    // rounds its own copy.
    amount = newAmount;
    if (moneyText) moneyText->text = FixArabicText::Digits(AmountText::Format(amount));
}

// Nothing in this class turns the button on again, which fits an offer that stays frozen once
// validated.
void TradingPanel::DisableMoneyButton() {
    if (!moneyButton) return;
    if (auto* button = moneyButton->GetComponent<engine::Button>()) {
        button->interactable = false;
        button->SetEnabled(false);
    }
}

}  // namespace aqar
