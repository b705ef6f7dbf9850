#pragma once
// Joins the turn commands (the person's buttons call them directly, computer players reach them
// over the clicked channels) to the players, the board and the dice below it, and creates the
// short-lived auction, trading and fundraising managers. It checks nothing: the HUD offers each
// command only when it applies.

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace aqar {

class Board;
class DiceController;
class FundraisingManager;
class GameEvent;
class GameEventListener;
class Payload;
class Players;
struct DiceRolledEventData;
struct OnStartFundraisingEventData;

class GameManager : public engine::Component {
  public:
    GameManager();

    engine::Template fundraisingManager;
    engine::Template tradingManager;
    engine::Template auctionManager;
    Players* players = nullptr;
    Board* board = nullptr;
    DiceController* diceController = nullptr;
    GameEvent* OnEnterTrade = nullptr;
    GameEvent* OnAuctionClicked = nullptr;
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
    // data carries the OnAuctionClickedEventData; the same record is raised again, prepared.
    void OnAuction(const Payload& data);
    void OnFundraising(const OnStartFundraisingEventData& record);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void AttachHandlers();
    FundraisingManager* CreateFundraisingManager();
};

}  // namespace aqar
