/*
 * Runs one trade between two players, driven by channel events. OnEnterTrade sets the trader and
 * OnTradeChoosePlayer the tradee; touches and money changes then build the offer, ValidateOffer
 * freezes it, and MakeTrade swaps squares and money once it is accepted. The flags offerMade_,
 * traded_ and closed_ go from false to true and are not reset, so a frozen offer cannot be
 * reopened. Handlers run inside the raise that triggers them, so an answer can arrive before the
 * raising method has returned.
 */
#include "game/trading/TradingManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/SquareBehavior.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

namespace {
constexpr const char* kNoSquareChosen = "عليك اختيار مكان واحد على الأقل";

}  // namespace

TradingManager::TradingManager()
    : OnStartTrading(&Channels::OnStartTrading),
      OnMakeOfferValidated(&Channels::OnMakeOfferValidated),
      onMakeTrade(&Channels::OnMakeTrade),
      Alert(&Channels::OnAlert) {}

void TradingManager::Awake() {
    SetupListeners();
}

namespace {
using Slot = ListenerSlot<TradingManager>;
// Ties each channel to a listener name and to the field for that listener. SetupListeners has one
// Listen call per entry, so a new event needs a change in both places.
constexpr Slot kListeners[] = {
    {&Channels::OnEnterTrade, "onEnterTradeListener", &TradingManager::onEnterTradeListener},
    {&Channels::OnTradeChoosePlayer, "onTradeChoosePlayerListener",
     &TradingManager::onTradeChoosePlayerListener},
    {&Channels::OnCancelTrading, "onCancelTradeListener", &TradingManager::onCancelTradeListener},
    {&Channels::OnTouched, "onTouchListener", &TradingManager::onTouchListener},
    {&Channels::OnMakeOfferClicked, "onMakeOfferClickedListener",
     &TradingManager::onMakeOfferClickedListener},
    {&Channels::OnMakeOfferAccepted, "onMakeOfferAcceptedListener",
     &TradingManager::onMakeOfferAcceptedListener},
    {&Channels::OnTradeMoneyChanged, "onTradeMoneyChangedListener",
     &TradingManager::onTradeMoneyChangedListener},
};
}  // namespace

ListenerTable<TradingManager> TradingManager::Listeners() {
    return kListeners;
}

void TradingManager::SetupListeners() {
    namespace Ch = Channels;
    using C = engine::Component;
    // Binding comes first: the listener fields start out null, and each Listen call below works
    // through one of them.
    BindListeners(*this, "TradingManager", Listeners());
    Listen(onEnterTradeListener, Ch::OnEnterTrade,
           [this](C*, OnEnterTradeEventData& r) { StartedTrading(r.player); });
    Listen(onTradeChoosePlayerListener, Ch::OnTradeChoosePlayer,
           [this](C* sender) { OnChooseTradee(AsPlayer(sender)); });
    Listen(onCancelTradeListener, Ch::OnCancelTrading, [this](C*) {
        // Removal waits for the end of the frame; until then nothing more may change hands.
        closed_ = true;
        engine::GameObject::Destroy(gameObject());
    });
    Listen(onTouchListener, Ch::OnTouched, [this](C* sender, OnTouchedEventData& r) {
        if (r.touchContext == TouchContext::TRADING)
            ToggleProperty(SenderAs<SquareBehavior>(sender));
    });
    Listen(onMakeOfferClickedListener, Ch::OnMakeOfferClicked, [this](C*) { ValidateOffer(); });
    Listen(onMakeOfferAcceptedListener, Ch::OnMakeOfferAccepted, [this](C*) { MakeTrade(); });
    Listen(onTradeMoneyChangedListener, Ch::OnTradeMoneyChanged,
           [this](C*, OnTradeMoneyChangedEventData& r) { OnMoneyChanged(r.amount, r.isTradee); });
}

// Must run before OnChooseTradee, which passes this trader on to the OnStartTrading listeners.
void TradingManager::StartedTrading(PlayerBehavior* player) {
    trader = player;
}

void TradingManager::OnChooseTradee(PlayerBehavior* player) {
    // The first choice wins. Later presses are ignored, so the partner cannot change while squares
    // are already listed against the old one.
    if (!player || tradee || closed_) return;
    tradee = player;
    auto data = std::make_shared<OnStartTradingEventData>();
    data->trader = trader;
    data->tradee = tradee;
    Raise(OnStartTrading, this, data);
}

void TradingManager::ToggleProperty(SquareBehavior* square) {
    if (!square || offerMade_ || closed_) return;
    // The current owner decides which list the square goes to; a square that belongs to neither
    // party is ignored.
    if (square->IsOwnedBy(tradee))
        AddOrRemoveProperty(square, tradeeSquares);
    else if (square->IsOwnedBy(trader))
        AddOrRemoveProperty(square, traderSquares);
}

void TradingManager::AddOrRemoveProperty(SquareBehavior* square,
                                         std::vector<SquareBehavior*>& squares) {
    // Squares are matched by pointer, so touching A, B and then A again leaves only B in the list.
    auto found = std::find(squares.begin(), squares.end(), square);
    if (found != squares.end())
        squares.erase(found);
    else
        squares.push_back(square);
}

int TradingManager::RoundAmount(float amount) {
    // NaN would pass through floor and clamp unchanged, and casting it to int is undefined, so it
    // counts as no money.
    if (std::isnan(amount)) return 0;
    // Even on ties, whatever rounding mode the process runs in.
    double whole = std::floor(static_cast<double>(amount));
    // The fraction is measured from the floor, so it is not negative even for amounts below zero:
    // -2.5 gives whole -3 and fraction 0.5, and since -3 is odd the result goes up to -2. For an
    // infinite amount the fraction is NaN, both tests fail, and the clamp yields the int limit.
    const double fraction = static_cast<double>(amount) - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    // Beyond the int range the cast would be undefined.
    whole = std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                       static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(whole);
}

void TradingManager::OnMoneyChanged(float amount, bool isTradee) {
    if (offerMade_ || closed_) return;
    // The new amount replaces the old one instead of adding to it, so the last change before the
    // offer counts.
    const int rounded = RoundAmount(amount);
    if (isTradee)
        tradeeAmount = rounded;
    else
        traderAmount = rounded;
}

void TradingManager::ValidateOffer() {
    // A validated offer is frozen: one question to the tradee, one answer.
    if (offerMade_ || closed_) return;
    // Money alone does not make an offer; at least one side must give a square. offerMade_ stays
    // false here, so the trader can pick a square and try again.
    if (tradeeSquares.empty() && traderSquares.empty()) {
        engine::Log::Info("Please select at least one Property before making the offer");
        Raise(Alert, this, std::string(kNoSquareChosen));
        return;
    }
    auto data = std::make_shared<OnMakeOfferValidatedEventData>();
    data->exchangedSquares = tradeeSquares;
    data->exchangedSquares.insert(data->exchangedSquares.end(), traderSquares.begin(),
                                  traderSquares.end());
    data->traderAmount = traderAmount;
    data->tradeeAmount = tradeeAmount;
    // Set before the raise because the answer may come inside it: TradingUI lets a computer tradee
    // accept at once, and MakeTrade turns down any acceptance while offerMade_ is still false.
    offerMade_ = true;
    Raise(OnMakeOfferValidated, this, data);
}

void TradingManager::MakeTrade() {
    // closed_ is tested only here, on entry. The raise below sets it through the closing screen,
    // and testing it again afterwards would drop the exchange halfway.
    if (!trader || !tradee || !offerMade_ || traded_ || closed_) return;
    // Set before the raise, so a second acceptance arriving during it cannot exchange the squares
    // and money twice.
    traded_ = true;
    auto data = std::make_shared<OnMakeTradeEventData>();
    data->trader = trader;
    data->tradee = tradee;
    data->formerTraderSquares = traderSquares;
    data->fromerTradeeSquares = tradeeSquares;
    // The screen closes inside this raise and asks for this manager's removal, which waits
    // for the end of the frame; the exchange below still runs to its end.
    Raise(onMakeTrade, this, data);
    for (SquareBehavior* square : data->fromerTradeeSquares) square->ChangeOwner(trader);
    for (SquareBehavior* square : data->formerTraderSquares) square->ChangeOwner(tradee);
    // Each side receives what the other gives and pays its own amount. With balances of 1500 and
    // 1000, a traderAmount of 200 and a tradeeAmount of 50, the trader ends at 1350 and the tradee
    // at 1150; the total stays 2500.
    trader->ChangeBalance(trader->balance + tradeeAmount - traderAmount);
    tradee->ChangeBalance(tradee->balance + traderAmount - tradeeAmount);
}

}  // namespace aqar
