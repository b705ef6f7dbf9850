#pragma once
// Joins the turn commands (the person's buttons call them directly, computer players reach them
// over the clicked channels) to the players, the board and the dice below it, and creates the
// short-lived auction, trading and fundraising managers. It checks nothing: the HUD offers each
// command only when it applies.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/events/Channel.h"
#include "game/events/ListenerTable.h"

namespace aqar {

struct OnAuctionClickedEventData;
struct OnEnterTradeEventData;
class Board;
class DiceController;
class FundraisingManager;
class GameEventListener;
class Players;
struct DiceRolledEventData;
struct OnStartFundraisingEventData;

class GameManager : public engine::Component {
  public:
    GameManager();
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<GameManager> Listeners();

    engine::Template fundraisingManager;
    engine::Template tradingManager;
    engine::Template auctionManager;
    Players* players = nullptr;
    Board* board = nullptr;
    DiceController* diceController = nullptr;
    const Channel<OnEnterTradeEventData>* OnEnterTrade = nullptr;
    const Channel<OnAuctionClickedEventData>* OnAuctionClicked = nullptr;
    GameEventListener* DiceRolledlistener = nullptr;
    GameEventListener* OnAuctionClickedListener = nullptr;
    GameEventListener* OnStartFundraisingListener = nullptr;
    GameEventListener* OnEndTurnClickedListener = nullptr;
    GameEventListener* OnTradeClickedListener = nullptr;
    GameEventListener* OnUpgradeClickedListener = nullptr;
    GameEventListener* OnMortgageClickedListener = nullptr;

    void OnPlay();
    void OnEndTurn();
    void Upgrade();
    void Mortgage();
    void Trade();
    void MovePlayer(int steps);

    void OnDiceRolled(const DiceRolledEventData& record);
    // The same record is raised again, prepared.
    void OnAuction(const std::shared_ptr<OnAuctionClickedEventData>& record);
    void OnFundraising(const OnStartFundraisingEventData& record);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void AttachHandlers();
    FundraisingManager* CreateFundraisingManager();
};

}  // namespace aqar
