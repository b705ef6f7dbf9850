#pragma once
// The prototype's game loop: the roll button moves the next player by 1 to 3 squares (twice
// that from a bus square), the landing applies rent, lap pay and the club, and a player at 0
// or below loses and has their deeds auctioned one after the other; so has a player left at 0
// by paying for a deed won at auction. Every frame it refreshes
// the panels and ends the game when one player is left. The buy, auction and upgrade buttons
// act for the player who rolled last, in any state.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/prototype/GameState.h"
#include "game/prototype/TwoDProperty.h"
#include "game/prototype/Unit.h"

namespace aqar {

class AuctionManager2D;
class BoardManager;
class PlayerManager;
class PropertyManager;
class TowDPlayerHud;

class GameSystem : public engine::Component {
  public:
    std::vector<TowDPlayerHud*> playersHUDs;  // one per seat, in seat order
    PlayerManager* playerManager = nullptr;
    BoardManager* boardManager = nullptr;
    PropertyManager* propertyManager = nullptr;
    AuctionManager2D* auctionManager = nullptr;
    std::int32_t startMoney = 0;
    GameState state = GameState::START;

    void OnRollDice();
    void HandleProperty(Unit& unit);
    void ReleaseProperties();
    void DeadAuction(const std::shared_ptr<TwoDProperty>& property, Unit& unit);
    void EndGame();
    void OnBuyProperty();
    void OnAuctionProperty(const std::string& propertyName);
    void OnUpgradeProperty(const std::string& propertyName);

  protected:
    void Start() override;
    void Update() override;

  private:
    bool Wired() const;
    void PayRent(Unit& unit, TwoDProperty& property);
    void MarkCurrentPanel();
    void ReleaseLeftoverDeeds();

    // Whose deeds are being sold off; the current player unless a loser was found later.
    engine::Handle<Unit> releasing_;
};

}  // namespace aqar
