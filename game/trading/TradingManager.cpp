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
#include "game/players/PlayerBehavior.h"

namespace aqar {

namespace {
constexpr const char* kNoSquareChosen = "عليك اختيار مكان واحد على الأقل";

void RaiseOn(GameEvent* channel, engine::Component* sender, const Payload& data = {}) {
    if (channel) channel->Raise(sender, data);
}
}  // namespace

TradingManager::TradingManager()
    : OnStartTrading(&GameEvent::Get(Channels::OnStartTrading)),
      OnMakeOfferValidated(&GameEvent::Get(Channels::OnMakeOfferValidated)),
      onMakeTrade(&GameEvent::Get(Channels::OnMakeTrade)),
      Alert(&GameEvent::Get(Channels::OnAlert)) {}

void TradingManager::Awake() {
    SetupListeners();
}

void TradingManager::SetupListeners() {
    std::vector<GameEventListener*> listeners = gameObject()->GetComponents<GameEventListener>();
    GameEventListener** fields[] = {&onEnterTradeListener,       &onTradeChoosePlayerListener,
                                    &onCancelTradeListener,      &onTouchListener,
                                    &onMakeOfferClickedListener, &onMakeOfferAcceptedListener,
                                    &onTradeMoneyChangedListener};
    for (std::size_t i = 0; i < std::size(fields) && i < listeners.size(); ++i)
        *fields[i] = listeners[i];
    auto on = [](GameEventListener* listener, CustomGameEvent::Callback cb) {
        if (listener) listener->response.AddListener(std::move(cb));
    };
    on(onEnterTradeListener, [this](engine::Component*, const Payload& d) {
        if (const auto* r = d.As<OnEnterTradeEventData>()) StartedTrading(r->player);
    });
    on(onTradeChoosePlayerListener, [this](engine::Component* sender, const Payload&) {
        OnChooseTradee(dynamic_cast<PlayerBehavior*>(sender));
    });
    on(onCancelTradeListener, [this](engine::Component*, const Payload&) {
        // Removal waits for the end of the frame; until then nothing more may change hands.
        closed_ = true;
        engine::GameObject::Destroy(gameObject());
    });
    on(onTouchListener, [this](engine::Component* sender, const Payload& d) {
        const auto* r = d.As<OnTouchedEventData>();
        if (r && r->touchContext == TouchContext::TRADING)
            ToggleProperty(dynamic_cast<SquareBehavior*>(sender));
    });
    on(onMakeOfferClickedListener, [this](engine::Component*, const Payload&) { ValidateOffer(); });
    on(onMakeOfferAcceptedListener, [this](engine::Component*, const Payload&) { MakeTrade(); });
    on(onTradeMoneyChangedListener, [this](engine::Component*, const Payload& d) {
        if (const auto* r = d.As<OnTradeMoneyChangedEventData>())
            OnMoneyChanged(r->amount, r->isTradee);
    });
}

void TradingManager::StartedTrading(PlayerBehavior* player) {
    trader = player;
}

void TradingManager::OnChooseTradee(PlayerBehavior* player) {
    if (!player || tradee || closed_) return;
    tradee = player;
    auto data = std::make_shared<OnStartTradingEventData>();
    data->trader = trader;
    data->tradee = tradee;
    RaiseOn(OnStartTrading, this, Payload::Share(data));
}

void TradingManager::ToggleProperty(SquareBehavior* square) {
    if (!square || offerMade_ || closed_) return;
    if (square->IsOwnedBy(tradee))
        AddOrRemoveProperty(square, tradeeSquares);
    else if (square->IsOwnedBy(trader))
        AddOrRemoveProperty(square, traderSquares);
}

void TradingManager::AddOrRemoveProperty(SquareBehavior* square,
                                         std::vector<SquareBehavior*>& squares) {
    auto found = std::find(squares.begin(), squares.end(), square);
    if (found != squares.end())
        squares.erase(found);
    else
        squares.push_back(square);
}

int TradingManager::RoundAmount(float amount) {
    if (std::isnan(amount)) return 0;
    // Even on ties, whatever rounding mode the process runs in.
    double whole = std::floor(static_cast<double>(amount));
    const double fraction = static_cast<double>(amount) - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    // Beyond the int range the cast would be undefined.
    whole = std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                       static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(whole);
}

void TradingManager::OnMoneyChanged(float amount, bool isTradee) {
    if (offerMade_ || closed_) return;
    const int rounded = RoundAmount(amount);
    if (isTradee)
        tradeeAmount = rounded;
    else
        traderAmount = rounded;
}

void TradingManager::ValidateOffer() {
    // A validated offer is frozen: one question to the tradee, one answer.
    if (offerMade_ || closed_) return;
    if (tradeeSquares.empty() && traderSquares.empty()) {
        engine::Log::Info("Please select at least one Property before making the offer");
        RaiseOn(Alert, this, Payload::Of<std::string>(kNoSquareChosen));
        return;
    }
    auto data = std::make_shared<OnMakeOfferValidatedEventData>();
    data->exchangedSquares = tradeeSquares;
    data->exchangedSquares.insert(data->exchangedSquares.end(), traderSquares.begin(),
                                  traderSquares.end());
    data->traderAmount = traderAmount;
    data->tradeeAmount = tradeeAmount;
    offerMade_ = true;
    RaiseOn(OnMakeOfferValidated, this, Payload::Share(data));
}

void TradingManager::MakeTrade() {
    if (!trader || !tradee || !offerMade_ || traded_ || closed_) return;
    traded_ = true;
    auto data = std::make_shared<OnMakeTradeEventData>();
    data->trader = trader;
    data->tradee = tradee;
    data->formerTraderSquares = traderSquares;
    data->fromerTradeeSquares = tradeeSquares;
    // The screen closes inside this raise and asks for this manager's removal, which waits
    // for the end of the frame; the exchange below still runs to its end.
    RaiseOn(onMakeTrade, this, Payload::Share(data));
    for (SquareBehavior* square : data->fromerTradeeSquares) square->ChangeOwner(trader);
    for (SquareBehavior* square : data->formerTraderSquares) square->ChangeOwner(tradee);
    trader->ChangeBalance(trader->balance + tradeeAmount - traderAmount);
    tradee->ChangeBalance(tradee->balance + traderAmount - tradeeAmount);
}

}  // namespace aqar
