#include "game/auction/AuctionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/Property.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

AuctionManager::AuctionManager() : onExitAuction(&Channels::OnExitAuction) {}

void AuctionManager::Awake() {
    SetupListeners();
}

namespace {
using Slot = ListenerSlot<AuctionManager>;
constexpr Slot kListeners[] = {
    {&Channels::OnEnterAuction, "onEnterAuctionListener", &AuctionManager::onEnterAuctionListener},
    {&Channels::OnAuctionTimeout, "onAuctionTimeout", &AuctionManager::onAuctionTimeout},
};
}  // namespace

ListenerTable<AuctionManager> AuctionManager::Listeners() {
    return kListeners;
}

void AuctionManager::SetupListeners() {
    namespace Ch = Channels;
    using C = engine::Component;
    BindListeners(*this, "AuctionManager", Listeners());
    Listen(onEnterAuctionListener, Ch::OnEnterAuction, [this](C*, OnEnterAuctionEventData& d) {
        OnEnterAuction(d.auctionedProperty, d.auctionCaller, d.bidders);
    });
    Listen(onAuctionTimeout, Ch::OnAuctionTimeout, [this](C*, OnAuctionTimeoutEventData& d) {
        OnAuctionEnded(d.highestBidder, d.bidValue);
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
    Raise(onExitAuction, this);
    engine::GameObject::Destroy(gameObject());
}

}  // namespace aqar
