#include "game/prototype/PropertyHUD.h"

#include "game/prototype/GameSystem.h"

namespace aqar {

void PropertyHUD::Awake() {
    // The buttons are children of this row and die with it, so they may hold it raw.
    if (auction) auction->onClick.AddListener([this] { Auction(); });
    if (upgrade) upgrade->onClick.AddListener([this] { Upgrade(); });
    if (lease) lease->onClick.AddListener([this] { Lease(); });
}

void PropertyHUD::Auction() {
    if (gameSystem && propertyName) gameSystem->OnAuctionProperty(propertyName->text);
}

void PropertyHUD::Upgrade() {
    if (gameSystem && propertyName) gameSystem->OnUpgradeProperty(propertyName->text);
}

void PropertyHUD::Lease() {}

}  // namespace aqar
