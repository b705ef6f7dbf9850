#pragma once
// The bookkeeper of one auction: learns the deed on OnEnterAuction and, on the timeout, takes
// the price from the highest bidder, hands over the deed, announces the end and removes
// itself. Created by the game manager for each auction; driven by channels only.

#include <vector>

#include "engine/core/Component.h"
#include "game/events/Channel.h"
#include "game/events/ListenerTable.h"

namespace aqar {

class GameEventListener;
class PlayerBehavior;
class Property;

class AuctionManager : public engine::Component {
  public:
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<AuctionManager> Listeners();
    AuctionManager();

    Property* property = nullptr;
    PlayerBehavior* caller = nullptr;
    std::vector<PlayerBehavior*> bidders;
    const Channel<>* onExitAuction = nullptr;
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
