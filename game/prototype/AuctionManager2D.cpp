/*
 * Runs a single auction as a small state machine driven by the frame update. Auction stores the
 * deed and seller and starts the clock, OnBid raises the price and restarts it, and Update hands
 * over to Sell once the time has run out. Sell passes the result to the property manager, which
 * makes the transfer, and frees the manager for another auction.
 */
#include "game/prototype/AuctionManager2D.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/prototype/PlayerManager.h"
#include "game/prototype/PropertyManager.h"

namespace aqar {

namespace {
void Show(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

void AuctionManager2D::Awake() {
    // As if the last auction ended long ago.
    startTime = engine::Time::time() - (kSeconds + 1);
    Show(nameText, "None");
    Show(priceText, std::to_string(price));
    Show(bidderText, "None");
}

bool AuctionManager2D::Auction(const std::shared_ptr<TwoDProperty>& property, Unit& sellingUnit) {
    if (!property) return false;
    if (isAuctionRunning) {
        engine::Log::Info("An auction is already running");
        return false;
    }
    item = property;
    seller = sellingUnit.HandleAs<Unit>();
    price = 0;
    Show(nameText, property->propertyName);
    Show(priceText, "0");
    Show(bidderText, "None");
    isAuctionRunning = true;
    startTime = engine::Time::time();
    isReturning = false;
    return true;
}

bool AuctionManager2D::AuctionOrReturn(const std::shared_ptr<TwoDProperty>& property,
                                       Unit& losingUnit) {
    // Auction clears isReturning, so the flag can be set only after it succeeds.
    if (!Auction(property, losingUnit)) return false;
    isReturning = true;
    return true;
}

void AuctionManager2D::OnBid(int playerIndex) {
    if (!playerManager || playerIndex < 0 ||
        playerIndex >= static_cast<int>(playerManager->playersUnits.size()))
        return;
    Unit& bidder = *playerManager->playersUnits[static_cast<std::size_t>(playerIndex)];
    if (!isAuctionRunning) {
        engine::Log::Info("No Auction is runnig now");
        return;
    }
    // Ownership is matched by name, against the owner recorded on the deed.
    if (bidder.unitName == item->owner) {
        engine::Log::Info("Cannot bid on your own item");
        return;
    }
    // The balance must cover the raised price: at 300 a bidder needs 400. Nothing is deducted
    // here.
    if (bidder.balance < price + kRaise) {
        engine::Log::Info("You don't have enough balance to bid");
        return;
    }
    buyer = bidder.HandleAs<Unit>();
    price += kRaise;
    Show(priceText, std::to_string(price));
    Show(bidderText, bidder.unitName);
    startTime = engine::Time::time();
}

void AuctionManager2D::Update() {
    if (!isAuctionRunning) return;
    const float elapsed = engine::Time::time() - startTime;
    if (elapsed > kSeconds) {
        Sell();
        return;
    }
    // The cast drops the fraction, so 9.5 seconds left shows as 9.
    Show(counterText, std::to_string(static_cast<int>(kSeconds - elapsed)));
}

void AuctionManager2D::Sell() {
    // isReturning is read here, so it must be cleared only after the transfer.
    if (propertyManager && seller)
        propertyManager->TransferProperty(*seller, buyer.Get(), price, item, isReturning);
    Show(counterText, "SOLD!");
    isAuctionRunning = false;
    isReturning = false;
}

}  // namespace aqar
