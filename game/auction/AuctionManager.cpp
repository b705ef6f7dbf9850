#include "game/auction/AuctionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/Property.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

AuctionManager::AuctionManager() : onExitAuction(&GameEvent::Get(Channels::OnExitAuction)) {}

void AuctionManager::Awake() {
    SetupListeners();
}

void AuctionManager::SetupListeners() {
    std::vector<GameEventListener*> listeners = gameObject()->GetComponents<GameEventListener>();
    if (listeners.size() > 0) onEnterAuctionListener = listeners[0];
    if (listeners.size() > 1) onAuctionTimeout = listeners[1];
    if (onEnterAuctionListener)
        onEnterAuctionListener->response.AddListener(
            [this](engine::Component*, const Payload& data) {
                if (const auto* d = data.As<OnEnterAuctionEventData>())
                    OnEnterAuction(d->auctionedProperty, d->auctionCaller, d->bidders);
            });
    if (onAuctionTimeout)
        onAuctionTimeout->response.AddListener([this](engine::Component*, const Payload& data) {
            if (const auto* d = data.As<OnAuctionTimeoutEventData>())
                OnAuctionEnded(d->highestBidder, d->bidValue);
        });
}

void AuctionManager::OnEnterAuction(Property* auctioned, PlayerBehavior* auctionCaller,
                                    const std::vector<PlayerBehavior*>* bidderList) {
    engine::Log::Info("Property is : " + (auctioned ? auctioned->propertyName : std::string()));
    property = auctioned;
    caller = auctionCaller;
    bidders = bidderList ? *bidderList : std::vector<PlayerBehavior*>{};
}

void AuctionManager::OnAuctionEnded(PlayerBehavior* bidder, int bidValue) {
    // Removal waits for the end of the frame; a repeated timeout until then must not sell twice.
    if (ended_) return;
    ended_ = true;
    engine::Log::Info("inside on Auction ended: " +
                      (property ? property->propertyName : std::string()));
    // The bid buttons keep every price below the bidder's balance, so the payment succeeds;
    // should it ever fail, the deed stays with the bank rather than go for nothing.
    if (bidder && property && bidder->TryReduceBalance(bidValue))
        property->ChangeOwnerAndNotify(bidder);
    if (onExitAuction) onExitAuction->Raise(this);
    engine::GameObject::Destroy(gameObject());
}

}  // namespace aqar
