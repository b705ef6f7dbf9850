#pragma once
// The state of one negotiation: the two players, the squares and the money each side gives. It
// checks an offer when the trader makes it and carries the trade out when the tradee accepts.
// Created by the game manager's trade command; removes itself when the trading ends.

#include <vector>

#include "engine/core/Component.h"
#include "game/events/Channel.h"
#include "game/events/ListenerTable.h"

namespace aqar {

struct OnMakeOfferValidatedEventData;
struct OnMakeTradeEventData;
struct OnStartTradingEventData;
class GameEventListener;
class PlayerBehavior;
class SquareBehavior;

class TradingManager : public engine::Component {
  public:
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<TradingManager> Listeners();
    TradingManager();

    PlayerBehavior* trader = nullptr;
    PlayerBehavior* tradee = nullptr;
    std::vector<SquareBehavior*> traderSquares;
    std::vector<SquareBehavior*> tradeeSquares;
    int tradeeAmount = 0;
    int traderAmount = 0;
    const Channel<OnStartTradingEventData>* OnStartTrading = nullptr;
    const Channel<OnMakeOfferValidatedEventData>* OnMakeOfferValidated = nullptr;
    const Channel<OnMakeTradeEventData>* onMakeTrade = nullptr;
    const Channel<std::string>* Alert = nullptr;
    GameEventListener* onEnterTradeListener = nullptr;
    GameEventListener* onTradeChoosePlayerListener = nullptr;
    GameEventListener* onCancelTradeListener = nullptr;
    GameEventListener* onTouchListener = nullptr;
    GameEventListener* onMakeOfferClickedListener = nullptr;
    GameEventListener* onMakeOfferAcceptedListener = nullptr;
    GameEventListener* onTradeMoneyChangedListener = nullptr;

    // Nearest whole amount, halves to the even neighbour (12.5 gives 12, 13.5 gives 14).
    static int RoundAmount(float amount);

  protected:
    void Awake() override;

  private:
    void SetupListeners();
    void StartedTrading(PlayerBehavior* player);
    void OnChooseTradee(PlayerBehavior* player);
    void ToggleProperty(SquareBehavior* square);
    static void AddOrRemoveProperty(SquareBehavior* square, std::vector<SquareBehavior*>& squares);
    void OnMoneyChanged(float amount, bool isTradee);
    void ValidateOffer();
    void MakeTrade();

    bool offerMade_ = false;
    bool traded_ = false;
    bool closed_ = false;
};

}  // namespace aqar
