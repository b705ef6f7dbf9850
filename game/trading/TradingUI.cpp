/*
 * Leads the players through a trade on screen: choosing a partner, composing the offer, then
 * answering it. Button presses are raised as events, TradingManager checks them and does the
 * exchange, and its replies move the screen on. An accepted offer therefore comes back as
 * OnMakeTrade, and OnCancel closes the screen. Computer players make their moves through
 * ComputerStrategy at the points where a human would press a button. closed_ and offerMade_ keep
 * late or repeated events from acting twice.
 */
#include "game/trading/TradingUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/players/PlayerBehavior.h"
#include "game/strategy/ComputerStrategy.h"
#include "game/trading/TradingPanel.h"
#include "game/trading/TradingToken.h"
#include "game/ui/StackLayout.h"

namespace aqar {

namespace {
// The prompts are stored in logical order; SetPrompt shapes them for display.
constexpr const char* kChoosePartner = "اختر اللاعب الذي تريد مقايضته";
constexpr const char* kComposeOffer = "اختر الأماكن من اللوحة وحدد المال ثم قدم العرض";
}  // namespace

TradingUI::TradingUI()
    : onCancelTrading(&Channels::OnCancelTrading),
      onMakeOfferClicked(&Channels::OnMakeOfferClicked),
      onMakeOfferAccepted(&Channels::OnMakeOfferAccepted) {}

void TradingUI::Awake() {
    SetupListeners();
}

namespace {
using Slot = ListenerSlot<TradingUI>;
constexpr Slot kListeners[] = {
    {&Channels::OnTradeChoosePlayer, "OnTradeChoosePlayerListener",
     &TradingUI::OnTradeChoosePlayerListener},
    {&Channels::OnMakeOfferValidated, "OnMakeOfferValidatedListener",
     &TradingUI::OnMakeOfferValidatedListener},
    {&Channels::OnMakeTrade, "onMakeTradeListener", &TradingUI::onMakeTradeListener},
};
}  // namespace

ListenerTable<TradingUI> TradingUI::Listeners() {
    return kListeners;
}

void TradingUI::SetupListeners() {
    namespace Ch = Channels;
    using C = engine::Component;
    // Fills in the listener fields before Listen uses them.
    BindListeners(*this, "TradingUI", Listeners());
    Listen(OnTradeChoosePlayerListener, Ch::OnTradeChoosePlayer,
           [this](C* sender) { OnChoosePlayer(AsPlayer(sender)); });
    Listen(OnMakeOfferValidatedListener, Ch::OnMakeOfferValidated,
           [this](C*, OnMakeOfferValidatedEventData& offer) { OnValidated(offer); });
    Listen(onMakeTradeListener, Ch::OnMakeTrade, [this](C*) { OnCancel(); });
}

void TradingUI::Setup(PlayerBehavior* player, const std::vector<PlayerBehavior*>& otherPlayers) {
    trader = player;
    for (PlayerBehavior* other : otherPlayers) InstantiateTradingToken(other);
    Relayout(tokensParent);
    AddButton(cancelButton, traderButtonsTransform, &TradingUI::OnCancel);
    SetPrompt(kChoosePartner);
    // Comes last so that a computer trader gets a screen whose partner choosers and cancel button
    // already exist.
    if (trader && trader->isComputer) ComputerStrategy::For(trader).PlayTrade(*this);
}

void TradingUI::InstantiateTradingToken(PlayerBehavior* p) {
    if (!p || !tokensParent || !TradingToken.valid()) return;
    engine::GameObject* copy = TradingToken.Instantiate(tokensParent);
    // The qualified name is needed because the template member TradingToken hides the class of the
    // same name inside this class.
    if (auto* chooser = copy ? copy->GetComponent<aqar::TradingToken>() : nullptr)
        chooser->Setup(p);
}

void TradingUI::OnChoosePlayer(PlayerBehavior* player) {
    // One partner per negotiation: the choosers stay until the end of the frame.
    if (!player || tradee || closed_) return;
    // Set before anything is built: ShowPlayerPanels reads it, and it makes the check above reject
    // a second press.
    tradee = player;
    DestroyChildren(tokensParent);  // the choosers
    ShowPlayerPanels();
    AddButton(makeOfferButton, traderButtonsTransform, &TradingUI::OnMakeOfferClicked);
    SetPrompt(kComposeOffer);
}

// The trader's panel is created first and the tradee's second, and the layout is refreshed once
// both are filled.
void TradingUI::ShowPlayerPanels() {
    if (!panelsParent || !TradingPanel.valid()) return;
    engine::GameObject* first = TradingPanel.Instantiate(panelsParent);
    engine::GameObject* second = TradingPanel.Instantiate(panelsParent);
    traderPanel = first ? first->GetComponent<aqar::TradingPanel>() : nullptr;
    tradeePanel = second ? second->GetComponent<aqar::TradingPanel>() : nullptr;
    if (traderPanel) traderPanel->Setup(trader, false);
    if (tradeePanel) tradeePanel->Setup(tradee, true);
    Relayout(panelsParent);
}

// Only asks for the offer. TradingManager answers with OnMakeOfferValidated, which leads to
// OnValidated, or with an alert if no square was chosen, and then the screen stays as it is.
void TradingUI::OnMakeOfferClicked() {
    Raise(onMakeOfferClicked, this);
}

void TradingUI::OnValidated(const OnMakeOfferValidatedEventData& data) {
    if (offerMade_ || closed_) return;
    offerMade_ = true;
    // Takes away the offer and cancel buttons, since the offer can no longer be changed; a human
    // tradee's trader gets a withdraw button in their place.
    DestroyChildren(traderButtonsTransform);
    SetupTradeeButtons();
    if (tradee) SetPrompt(("هل يقبل " + tradee->playerName + " العرض؟").c_str());
    if (!tradee || !tradee->isComputer) {
        AddButton(withdrawOfferButton, traderButtonsTransform, &TradingUI::OnWithdraw);
        return;
    }
    // A computer tradee answers at once, while the manager is still inside its validating raise.
    // Either answer may close the screen and clear trader and tradee, so nothing after the switch
    // may rely on them.
    switch (ComputerStrategy::For(tradee).ChooseTradeeAction(trader, tradee, data)) {
        case TradeeOption::REFUSE_OFFER:
            OnCancel();
            break;
        case TradeeOption::ACCEPT_OFFER:
            OnAccept();
            break;
    }
}

void TradingUI::SetupTradeeButtons() {
    AddButton(acceptOfferButton, tradeeButtonsTransform, &TradingUI::OnAccept);
    AddButton(refuseOfferButton, tradeeButtonsTransform, &TradingUI::OnCancel);
}

// Does not close the screen itself. The manager makes the trade and raises OnMakeTrade, and the
// listener for that calls OnCancel.
void TradingUI::OnAccept() {
    Raise(onMakeOfferAccepted, this);
}

void TradingUI::OnRefuse() {
    OnCancel();
}

void TradingUI::OnWithdraw() {
    // Withdrawing has a meaning only between a validated offer and the end of the trade.
    if (closed_ || !offerMade_) return;
    // Set before OnCancel so that it already holds when OnCancelTrading is raised.
    withdrawn_ = true;
    OnCancel();
}

void TradingUI::OnCancel() {
    // Refuse, cancel and the completed trade all end here; the game UI is rebuilt once.
    if (closed_) return;
    // Set before the raise so that a call coming back during it stops at the check above.
    closed_ = true;
    // Raised before ResetUI, so listeners run while trader and tradee are still set.
    Raise(onCancelTrading, this);
    ResetUI();
    // An emptied screen left behind would keep its prompt bar over the board and its
    // listeners on the trading channels.
    engine::GameObject::Destroy(gameObject());
}

void TradingUI::ResetUI() {
    // Only the references are dropped here; the players outlive the screen, while the panels go
    // with the children of panelsParent below.
    trader = nullptr;
    tradee = nullptr;
    traderPanel = nullptr;
    tradeePanel = nullptr;
    DestroyChildren(tokensParent);
    DestroyChildren(panelsParent);
    DestroyChildren(traderButtonsTransform);
    DestroyChildren(tradeeButtonsTransform);
    SetPrompt("");
}

void TradingUI::DestroyChildren(engine::GameObject* t) {
    if (!t) return;
    // Removal waits for the end of the frame, so the list of children does not change under this
    // loop.
    for (const auto& child : t->Children()) engine::GameObject::Destroy(child.get());
}

// One helper serves every button: the member function to run is passed in and called on this
// screen at each press. The template may hold its Button on a child object. Without a valid
// template or parent no button appears.
void TradingUI::AddButton(const engine::Template& button, engine::GameObject* parent,
                          void (TradingUI::*action)()) {
    if (!button.valid() || !parent) return;
    engine::GameObject* copy = button.Instantiate(parent);
    auto* press = copy ? copy->GetComponentInChildren<engine::Button>(true) : nullptr;
    if (press) press->onClick.AddListener([this, action] { (this->*action)(); });
    Relayout(parent);
}

void TradingUI::SetPrompt(const char* logical) {
    if (promptText) promptText->text = engine::ArabicShaper::Shape(logical);
}

void TradingUI::Relayout(engine::GameObject* parent) {
    if (!parent) return;
    // A parent without a StackLayout keeps its children where the template put them.
    if (auto* layout = parent->GetComponent<StackLayout>()) layout->Refresh();
}

}  // namespace aqar
