/*
 * Turns channel events into what stands above the board, and hands each turn along from one
 * display to the next. Awake binds the listeners; their responses then build a card or screen from
 * a template and give it a callback that usually ends in ShowTurnButtons, the gate where the
 * turn's buttons return and a computer player acts. ShowNewTurn opens a turn with the roll button,
 * and the dice listeners keep the gate shut until the roll and its move are over. Trading tears
 * the game UI down, so the panel data and button actions are saved by position and put back on the
 * rebuilt copy. Players are held by handle across waits, because one may leave the game before a
 * callback runs.
 */
#include "game/hud/HUDManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/auction/AuctionUI.h"
#include "game/board/Property.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/hud/AlertController.h"
#include "game/hud/BankruptcyCard.h"
#include "game/hud/ChanceCardUI.h"
#include "game/hud/ClubUI.h"
#include "game/hud/ForSaleCard.h"
#include "game/hud/FundraisingCard.h"
#include "game/hud/JailOptions.h"
#include "game/hud/JailUI.h"
#include "game/hud/PlayerHUD.h"
#include "game/hud/RentCard.h"
#include "game/hud/WinnerCard.h"
#include "game/players/Consts.h"
#include "game/players/PlayerBehavior.h"
#include "game/strategy/ComputerStrategy.h"
#include "game/trading/TradingUI.h"

namespace aqar {

namespace {
// A count, while the constant below is an index: buttons 0 to 3 are the turn buttons and child 4
// is the roll button, so the equal values mean different things.
constexpr int kTurnButtons = 4;
constexpr int kRollButton = 4;

}  // namespace

// The click channels are pointers preset to the shared channels, so the buttons a computer player
// uses can be pointed elsewhere without touching RaiseTurnAction.
HUDManager::HUDManager()
    : OnEndTurnClicked(&Channels::OnEndTurnClicked),
      OnTradeClicked(&Channels::OnTradeClicked),
      OnUpgradeClicked(&Channels::OnUpgradeClicked),
      OnMortgageClicked(&Channels::OnMortgageClicked),
      RequestAllProperties(&Channels::OnRequestAllProperties) {}

// Must run while the scene's own game UI still exists, since DestroyGameUI removes it and
// SetupGameUI has no other source for the actions. The search includes inactive buttons, which
// keeps the positions in clickEvents independent of what is visible at start.
void HUDManager::Awake() {
    // The scene's game UI: its buttons' actions are given again to every rebuilt game UI.
    for (engine::Button* button : gameObject()->GetComponentsInChildren<engine::Button>(true))
        clickEvents.push_back(button->onClick);
    SetupListeners();
}

// currentCard tests false once its object is gone, and that is what releases the queue; no card
// has to report back here.
void HUDManager::Update() {
    if (currentCard || queue.empty()) return;
    // The entry is taken out before it runs, because a display may itself set currentCard or queue
    // another one.
    std::function<void()> display = std::move(queue.front());
    queue.pop_front();
    if (display) display();
}

namespace {
using Slot = ListenerSlot<HUDManager>;
// Each row ties a channel and a name to the field that holds its listener. Listeners are taken by
// position, so inserting or reordering rows here also changes which listener on the object each
// field receives.
constexpr Slot kListeners[] = {
    {&Channels::OnSetupPlayers, "SetupPlayersListener", &HUDManager::SetupPlayersListener},
    {&Channels::OnLandedOnUnclaimedProperty, "landedOnUnclaimedPropertyListener",
     &HUDManager::landedOnUnclaimedPropertyListener},
    {&Channels::OnBalanceChanged, "balanceChangedListener", &HUDManager::balanceChangedListener},
    {&Channels::OnLandedOnClaimedProperty, "landedClaimedPropertyListener",
     &HUDManager::landedClaimedPropertyListener},
    {&Channels::OnEnterTrade, "onEnterTradeListener", &HUDManager::onEnterTradeListener},
    {&Channels::OnCancelTrading, "onCancelTradeListener", &HUDManager::onCancelTradeListener},
    {&Channels::OnMakeTrade, "onMakeTradeListener", &HUDManager::onMakeTradeListener},
    {&Channels::OnEnterAuction, "onEnterAuctionListener", &HUDManager::onEnterAuctionListener},
    {&Channels::OnStartFundraising, "onStartFundraisingListener",
     &HUDManager::onStartFundraisingListener},
    {&Channels::OnBankruptcy, "onBankruptcyListener", &HUDManager::onBankruptcyListener},
    {&Channels::OnDrawChanceCard, "onDrawChanceCardListener",
     &HUDManager::onDrawChanceCardListener},
    {&Channels::OnJail, "onJailListener", &HUDManager::onJailListener},
    {&Channels::OnJailOptions, "onJailOptionsListener", &HUDManager::onJailOptionsListener},
    {&Channels::OnUseJailCard, "onUseJailCardListener", &HUDManager::onUseJailCardListener},
    {&Channels::OnDeclareWinner, "onDeclareWinnerListener", &HUDManager::onDeclareWinnerListener},
    {&Channels::OnClub, "onClubListener", &HUDManager::onClubListener},
    {&Channels::OnEndTurn, "onEndTurnListener", &HUDManager::onEndTurnListener},
    {&Channels::OnDiceRolled, "onDiceRolledListener", &HUDManager::onDiceRolledListener},
    {&Channels::OnDiceStartedRolling, "onDiceStartedRollingListener",
     &HUDManager::onDiceStartedRollingListener},
    {&Channels::OnAlert, "onAlertListener", &HUDManager::onAlertListener},
    {&Channels::OnShowTurnButtons, "onShowTurnButtonsListener",
     &HUDManager::onShowTurnButtonsListener},
    {&Channels::OnBus, "onBusListener", &HUDManager::onBusListener},
    {&Channels::OnGetAllProperties, "onGetAllPropertiesListener",
     &HUDManager::onGetAllPropertiesListener},
};
}  // namespace

ListenerTable<HUDManager> HUDManager::Listeners() {
    return kListeners;
}

// Binding comes first: the two attach steps read the listener fields, which start out null.
void HUDManager::SetupListeners() {
    BindListeners(*this, "HUDManager", Listeners());
    AttachCardResponses();
    AttachTurnResponses();
}

void HUDManager::AttachCardResponses() {
    namespace Ch = Channels;
    using C = engine::Component;
    Listen(landedOnUnclaimedPropertyListener, Ch::OnLandedOnUnclaimedProperty,
           [this](C*, LandedOnUnclaimedEventData& r) {
               OnLandedUnclaimedProperty(r.player, r.property);
           });
    Listen(landedClaimedPropertyListener, Ch::OnLandedOnClaimedProperty,
           [this](C*, ClaimedPropertyEventData& r) { OnClaimedProperty(r.player, r.property); });
    Listen(onEnterTradeListener, Ch::OnEnterTrade,
           [this](C*, OnEnterTradeEventData& r) { OnEnterTrade(r.player, r.otherPlayers); });
    // The game UI is rebuilt before the trader is resumed, since the turn buttons that
    // ShowTurnButtons reveals are children of it.
    Listen(onCancelTradeListener, Ch::OnCancelTrading, [this](C*) {
        ShowGameUI();
        ResumeAfterTrade();
    });
    Listen(onMakeTradeListener, Ch::OnMakeTrade, [this](C*) { OnTradeComplete(); });
    Listen(onEnterAuctionListener, Ch::OnEnterAuction, [this](C*, OnEnterAuctionEventData& r) {
        if (r.bidders) ShowAuctionUI(r.auctionedProperty, r.auctionCaller, *r.bidders);
    });
    Listen(onStartFundraisingListener, Ch::OnStartFundraising,
           [this](C*, const std::shared_ptr<OnStartFundraisingEventData>& r) {
               // The queued call keeps the record alive and reads it when it runs.
               Deferred([this, r] {
                   // A debt with no property behind it counts as owed to the bank. The same test
                   // keeps the owner lookup below from reading a null property.
                   const bool toBank = r->isOwedToBank || !r->renterProperty;
                   ShowFundraisingUI(r->assets, r->amountOwed, r->player,
                                     toBank ? "" : r->renterProperty->owner);
               });
           });
    Listen(onDrawChanceCardListener, Ch::OnDrawChanceCard,
           [this](C* sender, OnDrawChanceCardEventData& r) {
               ShowChanceCard(r.cardText, r.cardType, AsPlayer(sender), r.cardAction);
           });
    Listen(onJailListener, Ch::OnJail, [this](C* sender) { ShowJailCard(AsPlayer(sender)); });
    Listen(onJailOptionsListener, Ch::OnJailOptions, [this](C* sender) {
        PlayerBehavior* prisoner = AsPlayer(sender);
        // While a bankruptcy card holds back the next turn, the options are stored for
        // ShowNewTurn. Shown at once, they would hide the roll button and ShowNewTurn would then
        // bring it back, giving the prisoner a plain roll.
        if (!newTurnPending_) return ShowJailOptions(prisoner);
        engine::Handle<PlayerBehavior> held = engine::HandleOf(prisoner);
        afterNewTurn_.push_back([this, held] { ShowJailOptions(held.Get()); });
    });
    Listen(onUseJailCardListener, Ch::OnUseJailCard, [this](C*) { ShowUseJailCard(); });
    Listen(onDeclareWinnerListener, Ch::OnDeclareWinner, [this](C* sender) {
        // The display may sit in the queue for many frames, so the winner is kept as a handle and
        // looked up when the card is made.
        engine::Handle<PlayerBehavior> winner = engine::HandleOf(AsPlayer(sender));
        Deferred([this, winner] { ShowWinnerCard(winner.Get()); });
    });
    Listen(onClubListener, Ch::OnClub,
           [this](C* sender, bool& canBeMember) { ShowClubCard(AsPlayer(sender), canBeMember); });
    Listen(onAlertListener, Ch::OnAlert, [this](C*, std::string& text) { AddAlert(text); });
}

void HUDManager::AttachTurnResponses() {
    namespace Ch = Channels;
    using C = engine::Component;
    Listen(SetupPlayersListener, Ch::OnSetupPlayers, [this](C*, SetupPlayersEventData& r) {
        if (r.players) OnSetupPlayerHUDs(*r.players);
    });
    Listen(balanceChangedListener, Ch::OnBalanceChanged,
           [this](C* sender, std::int32_t& amount) { OnBalanceChanged(AsPlayer(sender), amount); });
    Listen(onEndTurnListener, Ch::OnEndTurn, [this](C* sender, OnEndTurnEventData& r) {
        if (!r.isBankrupt) return ShowNewTurn(AsPlayer(sender));
        // Set here and not inside the deferred call, so that jail options raised while the
        // bankruptcy is still queued are already held back.
        newTurnPending_ = true;
        engine::Handle<PlayerBehavior> gone = engine::HandleOf(r.bankruptPlayer);
        engine::Handle<PlayerBehavior> next = engine::HandleOf(AsPlayer(sender));
        Deferred([this, gone, next] { DeclareBankrupt(gone.Get(), next.Get()); });
    });
    // Heard only to know when the turn's roll has come to rest and whom it moves.
    Listen(onDiceRolledListener, Ch::OnDiceRolled, [this](C*, DiceRolledEventData& r) {
        // The roll is over, but if it moves the token the gate stays shut through movingPlayer_. A
        // roll that does not move anyone leaves movingPlayer_ as it was, and the next
        // ShowTurnButtons can pass.
        rollInFlight_ = false;
        if (r.isMove) movingPlayer_ = turnPlayer_;
    });
    Listen(onDiceStartedRollingListener, Ch::OnDiceStartedRolling, [this](C*) {
        // From here until the dice result arrives, ShowTurnButtons refuses every player, whoever
        // asks.
        rollInFlight_ = true;
        HideRollDice();
    });
    Listen(onShowTurnButtonsListener, Ch::OnShowTurnButtons,
           [this](C* sender) { ShowTurnButtons(AsPlayer(sender)); });
    Listen(onBusListener, Ch::OnBus, [this](C* sender) { ShowTurnButtons(AsPlayer(sender)); });
    Listen(onGetAllPropertiesListener, Ch::OnGetAllProperties,
           [this](C*, std::vector<Property*>*& list) {
               // The list is copied into allProperties, where RaiseTurnAction reads it straight
               // after its request.
               if (list) allProperties = *list;
           });
}

void HUDManager::Deferred(std::function<void()> display) {
    if (!currentCard) return display();
    queue.push_back(std::move(display));
}

// Finds the game UI by name among the children. With children Panel, GameUI, Card it returns the
// one at index 1; with two matches the later one wins; with no match the last child stands in.
// Null comes back only when there are no children.
engine::GameObject* HUDManager::GetGameUi() const {
    const int count = gameObject()->childCount();
    if (count == 0) return nullptr;
    engine::GameObject* found = gameObject()->GetChild(count - 1);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* child = gameObject()->GetChild(i);
        if (child->GetName() != "GameUI" && child->GetName() != "GameUI(Clone)") continue;
        engine::Log::Info("game Ui index is" + std::to_string(i));
        found = child;
    }
    return found;
}

// Hides by scaling to zero instead of deactivating or removing, so the child keeps its index and
// can still be found by it. An index past the end is ignored: with four children, a call for index
// 4 does nothing.
void HUDManager::SetGameUiChild(int index, bool shown) {
    engine::GameObject* ui = GetGameUi();
    if (!ui || index >= ui->childCount()) return;
    const float s = shown ? 1.0f : 0.0f;
    ui->GetChild(index)->GetTransform().SetLocalScale({s, s, s});
}

void HUDManager::HideTurnButtons() {
    for (int i = 0; i < kTurnButtons; ++i) SetGameUiChild(i, false);
}

void HUDManager::HideRollDice() {
    SetGameUiChild(kRollButton, false);
}

// Expects a non-null player, which ShowTurnButtons checks first. A roll in flight blocks everyone;
// after it, just the player recorded as moving is blocked, and for as long as the token still
// moves.
bool HUDManager::AwaitsTurnMove(const PlayerBehavior* player) const {
    if (rollInFlight_) return true;
    return movingPlayer_ == player && player->isMoving();
}

// Most cards end here through their callback. A null player, which is what a handle gives once its
// player is gone, and a dead one are ignored, so callbacks can pass on whatever their handle
// returns.
void HUDManager::ShowTurnButtons(PlayerBehavior* player) {
    if (!player || player->isDead) return;
    if (AwaitsTurnMove(player)) {
        engine::Log::Info("turn buttons wait for the move of " + player->playerName);
        return;
    }
    // The recorded move is finished, so it is forgotten; a later movement of the same token would
    // otherwise shut the gate again.
    movingPlayer_.Reset();
    for (int i = 0; i < kTurnButtons; ++i) SetGameUiChild(i, true);
    HideRollDice();
    // The computer acts inside this call, after the buttons are in place, so the turn may already
    // have ended when it returns.
    if (player->isComputer) RaiseTurnAction(player);
}

const Channel<>* HUDManager::TurnChannel(TurnOption option) const {
    switch (option) {
        case TurnOption::END_TURN:
            return OnEndTurnClicked;
        case TurnOption::TRADE:
            return OnTradeClicked;
        case TurnOption::MORTGAGE:
            return OnMortgageClicked;
        case TurnOption::UPGRADE:
            return OnUpgradeClicked;
    }
    return nullptr;
}

// Plays a computer's turn by raising the same channels as the buttons. For UPGRADE the first raise
// enters the mode, PlaySelection makes the choices, the second raise leaves it and the strategy is
// asked again. END_TURN and TRADE are raised once and end the loop; after a trade,
// ResumeAfterTrade leads back here.
void HUDManager::RaiseTurnAction(PlayerBehavior* player) {
    ComputerStrategy& strategy = ComputerStrategy::For(player);
    for (;;) {
        // Asked for again on each round, because the selection just played may have changed what
        // the strategy should see.
        Raise(RequestAllProperties, this);
        const TurnOption option = strategy.ChooseTurnAction(player, allProperties);
        const Channel<>* channel = TurnChannel(option);
        Raise(channel, player);
        const bool mode = option == TurnOption::UPGRADE || option == TurnOption::MORTGAGE;
        // A strategy that played the mode leaves it by the same button and is asked again.
        if (!mode || !strategy.PlaySelection(player, option)) return;
        Raise(channel, player);
    }
}

// Does nothing for a human, who goes on with the rebuilt buttons; a computer needs ShowTurnButtons
// to be asked for its next action.
void HUDManager::ResumeAfterTrade() {
    PlayerBehavior* trader = turnPlayer_.Get();
    if (!trader || !trader->isComputer) return;
    // Not inside the closing raise: an accepted trade changes hands only after it returns.
    engine::Handle<PlayerBehavior> held = turnPlayer_;
    engine::Tweens::Wait(0.0f, [this, held] { ShowTurnButtons(held.Get()); }).SetLink(gameObject());
}

// Starts a turn, either straight from the end-turn event or from the bankruptcy card's callback.
// The turn state is settled before a computer is told of its turn or presses the button, since the
// roll's listeners read turnPlayer_.
void HUDManager::ShowNewTurn(PlayerBehavior* currentPlayer) {
    if (!currentPlayer) return;
    newTurnPending_ = false;
    turnPlayer_ = engine::HandleOf(currentPlayer);
    // A move left over from the previous turn must not hold back this turn's buttons.
    movingPlayer_.Reset();
    for (const auto& panel : playerHUDs) {
        if (PlayerHUD* p = panel.Get())
            p->playerName == currentPlayer->playerName ? p->Activate() : p->Deactivate();
    }
    HideTurnButtons();
    SetGameUiChild(kRollButton, true);
    engine::GameObject* ui = GetGameUi();
    // The strategy hears of the turn before the roll button is pressed below, so it can prepare
    // before any dice event.
    if (currentPlayer->isComputer)
        ComputerStrategy::For(currentPlayer).OnTurnStarted(currentPlayer);
    // Needs at least five children, because the roll button is at index 4.
    if (currentPlayer->isComputer && ui && ui->childCount() > kRollButton) {
        if (auto* roll = ui->GetChild(kRollButton)->GetComponent<engine::Button>()) roll->Press();
    }
    std::vector<std::function<void()>> held;
    // Swapped out before running, so a held display that leads to another entry adds to a fresh
    // list and not to the one being walked. These run last because the jail options must hide the
    // roll button shown above.
    held.swap(afterNewTurn_);
    for (auto& show : held) show();
}

// --- Player panels and the game UI ---

void HUDManager::OnSetupPlayerHUDs(const std::vector<PlayerBehavior*>& players) {
    if (!consts) {
        engine::Log::Error("HUDManager: no Consts configured; no player panels built");
        return;
    }
    std::vector<engine::Template> templates = consts->GetPlayerHuds();
    // The first panels go under the first child, or under this object when it has none.
    engine::GameObject* parent =
        gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : gameObject();
    std::vector<engine::Handle<PlayerHUD>> panels;
    // The shorter list sets the number of panels: four players with three templates give three
    // panels, while numOfPlayers still records four.
    for (std::size_t i = 0; i < players.size() && i < templates.size(); ++i) {
        PlayerHUD* panel = templates[i].Instantiate<PlayerHUD>(parent);
        if (!panel || !players[i]) continue;
        panel->Setup(*players[i]);
        panels.push_back(engine::HandleOf(panel));
    }
    playerHUDs = std::move(panels);
    numOfPlayers = static_cast<int>(players.size());
}

// Panels are matched by playerName and the first match takes the change, so names have to differ
// between players.
void HUDManager::OnBalanceChanged(PlayerBehavior* player, int amount) {
    if (!player || player->isDead) return;
    engine::Log::Info("balance change detected : " + player->playerName + " , " +
                      std::to_string(amount));
    for (const auto& handle : playerHUDs) {
        PlayerHUD* panel = handle.Get();
        if (!panel || panel->playerName != player->playerName) continue;
        panel->ChangeBalanceText(amount);
        return;
    }
}

void HUDManager::OnEnterTrade(PlayerBehavior* player,
                              const std::vector<PlayerBehavior*>& otherPlayers) {
    // Without a trading screen the game UI would be torn down for nothing to come back.
    if (!TradingUI.valid()) {
        engine::Log::Warning("HUDManager: no trading screen; trade request ignored");
        return;
    }
    // Comes before the pause: the panel data is saved and the old UI cleared, and the trading
    // screen appears after tradeDuration.
    DestroyGameUI();
    engine::Handle<PlayerBehavior> trader = engine::HandleOf(player);
    engine::Tweens::Wait(tradeDuration, [this, trader, otherPlayers] {
        ShowTradeUI(trader.Get(), otherPlayers);
    }).SetLink(gameObject());
}

void HUDManager::ShowTradeUI(PlayerBehavior* player,
                             const std::vector<PlayerBehavior*>& otherPlayers) {
    // The trader may have left the game during the pause; the negotiation closes as a cancel
    // would, so the manager goes and the game UI comes back.
    auto* screen = player && TradingUI.valid()
                       ? TradingUI.Instantiate<aqar::TradingUI>(gameObject())
                       : nullptr;
    if (!screen) {
        engine::Log::Warning("HUDManager: no trader or no trading screen; trading closed");
        // This reaches the manager's own cancel listener, which rebuilds the game UI and resumes a
        // computer trader.
        Channels::OnCancelTrading.Raise(this);
        return;
    }
    currentUI = screen->gameObject()->GetHandle();
    screen->Setup(player, otherPlayers);
}

// Reads the panels before destroying anything, since they are among the children removed here.
// Every child goes, open cards included.
void HUDManager::DestroyGameUI() {
    std::vector<SerializedPlayerHUD> saved;
    for (const auto& handle : playerHUDs)
        if (PlayerHUD* panel = handle.Get()) saved.push_back(panel->GetData());
    savedHuds = std::move(saved);
    for (const auto& child : gameObject()->Children()) engine::GameObject::Destroy(child.get());
}

void HUDManager::ShowGameUI() {
    engine::GameObject* ui = Create(GameUI);
    if (!ui) return;
    // Set before SetupGameUI, which looks for the buttons to rewire under currentUI.
    currentUI = ui->GetHandle();
    SetupGameUI();
}

void HUDManager::SetupGameUI() {
    engine::GameObject* ui = GetGameUi();
    if (!consts || !ui) return;
    std::vector<engine::Template> templates = consts->GetPlayerHuds();
    std::vector<engine::Handle<PlayerHUD>> panels;
    // Template i gets saved record i, so the panels come back in the order in which DestroyGameUI
    // stored them. The count is again limited by the templates.
    for (int i = 0; i < numOfPlayers && i < static_cast<int>(templates.size()); ++i) {
        PlayerHUD* panel = templates[static_cast<std::size_t>(i)].Instantiate<PlayerHUD>(ui);
        if (!panel) continue;
        if (i < static_cast<int>(savedHuds.size()))
            panel->Setup(savedHuds[static_cast<std::size_t>(i)]);
        panels.push_back(engine::HandleOf(panel));
    }
    playerHUDs = std::move(panels);
    // The rebuilt panels mark whose turn it still is.
    if (PlayerBehavior* current = turnPlayer_.Get())
        for (const auto& handle : playerHUDs)
            if (PlayerHUD* p = handle.Get(); p && p->playerName == current->playerName)
                p->Activate();
    engine::GameObject* screen = currentUI.Get();
    if (!screen) return;
    // Buttons are paired with the saved actions by position, inactive ones included as in Awake.
    // The rebuilt UI must therefore list its buttons in the same order as the scene's; surplus
    // buttons or actions are left alone.
    std::vector<engine::Button*> buttons = screen->GetComponentsInChildren<engine::Button>(true);
    for (std::size_t i = 0; i < buttons.size() && i < clickEvents.size(); ++i)
        buttons[i]->onClick = clickEvents[i];
}

// --- Cards ---

engine::GameObject* HUDManager::Create(const engine::Template& card) {
    if (!card.valid()) {
        engine::Log::Warning("HUDManager: a card template is missing; display skipped");
        return nullptr;
    }
    return card.Instantiate(gameObject());
}

// The pattern of the cards that block the queue: without a card the turn continues at once through
// done; otherwise currentCard is set and the buttons are hidden before the set-up call. A computer
// may finish inside that call, and hiding the buttons afterwards would undo what done had shown.
void HUDManager::OnLandedUnclaimedProperty(PlayerBehavior* player, Property* property) {
    engine::Handle<PlayerBehavior> lander = engine::HandleOf(player);
    auto done = [this, lander] { ShowTurnButtons(lander.Get()); };
    aqar::ForSaleCard* card = ForSaleCard.Instantiate<aqar::ForSaleCard>(gameObject());
    if (!card) return done();
    currentCard = card->gameObject()->GetHandle();
    HideTurnButtons();
    card->SetupCard(property, player, done);
}

void HUDManager::OnClaimedProperty(PlayerBehavior* player, Property* property) {
    engine::Handle<PlayerBehavior> visitor = engine::HandleOf(player);
    auto done = [this, visitor] { ShowTurnButtons(visitor.Get()); };
    aqar::RentCard* card = RentCard.Instantiate<aqar::RentCard>(gameObject());
    if (!card) return done();
    currentCard = card->gameObject()->GetHandle();
    HideTurnButtons();
    card->SetupCard(property, done);
}

void HUDManager::ShowChanceCard(const std::string& cardText, Chance_Card_type cardType,
                                PlayerBehavior* player, std::function<void()> cardAction) {
    engine::Handle<PlayerBehavior> drawer = engine::HandleOf(player);
    auto done = [this, drawer, cardAction] {
        // The action runs first, so a move or a debt that it starts is known before the buttons
        // are considered.
        if (cardAction) cardAction();
        // A card that moves the token hands the turn on through that move's landing.
        movingPlayer_ = drawer;
        // A display waiting in the queue takes over the turn. If the action starts a debt while
        // this card is still up, the fundraising card is queued, the buttons stay hidden, and that
        // card's callback shows them later.
        if (queue.empty()) ShowTurnButtons(drawer.Get());
    };
    aqar::ChanceCardUI* card = ChanceCardUI.Instantiate<aqar::ChanceCardUI>(gameObject());
    if (!card) return done();
    currentCard = card->gameObject()->GetHandle();
    HideTurnButtons();
    card->Setup(cardText, cardType, done);
}

// This card has no callback; it serves to hold the queue until it is gone.
void HUDManager::OnTradeComplete() {
    if (engine::GameObject* card = Create(TradeCard)) currentCard = card->GetHandle();
}

// Leaves currentCard alone, so this card does not hold back the queue. Without a card the turn
// buttons are not offered, because the debt has not been met.
void HUDManager::ShowFundraisingUI(const std::vector<FundraisingItem>& assets, int amount,
                                   PlayerBehavior* player, const std::string& creditor) {
    engine::Handle<PlayerBehavior> debtor = engine::HandleOf(player);
    auto* card = FundrasisingCard.Instantiate<FundraisingCard>(gameObject());
    if (!card) {
        engine::Log::Warning("HUDManager: no fundraising card; the debt stays open");
        return;
    }
    HideTurnButtons();
    // The debt is shown before Setup, in which a computer may already settle it and finish.
    card->ShowDebt(amount, creditor);
    card->Setup(player, assets, amount, [this, debtor] { ShowTurnButtons(debtor.Get()); });
}

// The next turn starts from the card's callback, and ShowNewTurn then clears newTurnPending_ and
// releases any held jail options. Without a card the next turn starts immediately, so the game
// does not stall.
void HUDManager::DeclareBankrupt(PlayerBehavior* bankruptPlayer, PlayerBehavior* currentPlayer) {
    engine::Handle<PlayerBehavior> next = engine::HandleOf(currentPlayer);
    auto done = [this, next] { ShowNewTurn(next.Get()); };
    auto* card = BankruptcyCard.Instantiate<aqar::BankruptcyCard>(gameObject());
    if (!card) return done();
    HideTurnButtons();
    card->Setup(bankruptPlayer ? bankruptPlayer->playerName : "", done);
}

// With no winner to be found, every panel is deactivated. The card's callback is empty, so no turn
// buttons come back after it.
void HUDManager::ShowWinnerCard(PlayerBehavior* winner) {
    HideTurnButtons();
    for (const auto& handle : playerHUDs) {
        PlayerHUD* panel = handle.Get();
        if (!panel) continue;
        winner && panel->playerName == winner->playerName ? panel->Activate() : panel->Deactivate();
    }
    if (auto* card = winnerCard.Instantiate<WinnerCard>(gameObject())) card->Setup(winner, [] {});
}

void HUDManager::ShowClubCard(PlayerBehavior* player, bool canBeMember) {
    engine::Handle<PlayerBehavior> visitor = engine::HandleOf(player);
    auto done = [this, visitor] { ShowTurnButtons(visitor.Get()); };
    // Hidden before the template is tried; if no card can be made, done shows the buttons again.
    HideTurnButtons();
    auto* card = clubCard.Instantiate<ClubUI>(gameObject());
    if (!card) return done();
    card->Setup(player, canBeMember, done);
}

// Gets no callback and leaves the turn buttons as they are, unlike the jail options below.
void HUDManager::ShowJailCard(PlayerBehavior* prisoner) {
    if (auto* card = JailUI.Instantiate<aqar::JailUI>(gameObject())) card->Setup(prisoner);
}

void HUDManager::ShowJailOptions(PlayerBehavior* prisoner) {
    engine::Handle<PlayerBehavior> held = engine::HandleOf(prisoner);
    auto done = [this, held] { ShowTurnButtons(held.Get()); };
    HideTurnButtons();
    // A prisoner leaves by the card's choices only, never by the plain roll.
    HideRollDice();
    auto* card = jailOptions.Instantiate<JailOptions>(gameObject());
    // Without a card the prisoner gets the turn buttons, and ShowTurnButtons keeps the roll button
    // hidden.
    if (!card) return done();
    card->Setup(prisoner, done);
}

// The new object is not recorded in currentCard, so it does not block the queue.
void HUDManager::ShowUseJailCard() {
    Create(useJailCard);
}

// Unlike trading, an auction leaves the game UI standing beneath its screen, so nothing has to be
// rebuilt. When it ends, the buttons go back to the caller and not to the winning bidder.
void HUDManager::ShowAuctionUI(Property* auctionedProperty, PlayerBehavior* caller,
                               const std::vector<PlayerBehavior*>& bidders) {
    engine::Handle<PlayerBehavior> called = engine::HandleOf(caller);
    auto done = [this, called] { ShowTurnButtons(called.Get()); };
    auto* screen =
        AuctionUI.valid() ? AuctionUI.Instantiate<aqar::AuctionUI>(gameObject()) : nullptr;
    if (!screen) {
        // The deed stays unsold and the caller's turn goes on.
        engine::Log::Warning("HUDManager: no auction screen; the deed stays unsold");
        return done();
    }
    currentUI = screen->gameObject()->GetHandle();
    screen->Setup(auctionedProperty, caller, bidders, done);
}

// Alerts neither wait for a card nor block one, so several can be up at the same time.
void HUDManager::AddAlert(const std::string& text) {
    if (auto* card = Alert.Instantiate<AlertController>(gameObject())) card->Setup(text);
}

}  // namespace aqar
