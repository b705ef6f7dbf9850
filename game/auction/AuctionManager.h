#pragma once
// The bookkeeper of one auction: learns the deed on OnEnterAuction and, on the timeout, takes
// the price from the highest bidder, hands over the deed, announces the end and removes
// itself. Created by the game manager for each auction; driven by channels only.

#include <vector>

#include "engine/core/Component.h"

namespace aqar {

class GameEvent;
class GameEventListener;
class PlayerBehavior;
class Property;

class AuctionManager : public engine::Component {
  public:
    AuctionManager();

    Property* property = nullptr;
    PlayerBehavior* caller = nullptr;
    std::vector<PlayerBehavior*> bidders;
    GameEvent* onExitAuction = nullptr;
    GameEventListener* onEnterAuctionListener = nullptr;
    GameEventListener* onAuctionTimeout = nullptr;

  protected:
    void Awake() override;

  private:
    void SetupListeners();
    void OnEnterAuction(Property* auctioned, PlayerBehavior* auctionCaller,
                        const std::vector<PlayerBehavior*>* bidderList);
    void OnAuctionEnded(PlayerBehavior* bidder, int bidValue);

    bool ended_ = false;
};

}  // namespace aqar
