#pragma once
// One auction at a time: bids rise by a fixed 100 and each restarts a 10-second countdown in
// game time; when it runs out the deed goes to the highest bidder, the money to the seller or,
// for a losing player's deed, to the bank. Without a bid a losing player's deed returns to the
// bank and any other stays with its seller.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/prototype/TwoDProperty.h"
#include "game/prototype/Unit.h"

namespace aqar {

class PlayerManager;
class PropertyManager;

class AuctionManager2D : public engine::Component {
  public:
    static constexpr std::int32_t kRaise = 100;
    static constexpr float kSeconds = 10;

    PlayerManager* playerManager = nullptr;
    PropertyManager* propertyManager = nullptr;
    engine::GameObject* canvas = nullptr;  // the auction panel
    engine::Text* nameText = nullptr;
    engine::Text* priceText = nullptr;
    engine::Text* bidderText = nullptr;
    engine::Text* counterText = nullptr;
    bool isAuctionRunning = false;
    bool isReturning = false;
    engine::Handle<Unit> seller;
    engine::Handle<Unit> buyer;
    std::shared_ptr<TwoDProperty> item;
    std::int32_t price = 0;
    float startTime = 0;

    // Refused (false) while another auction runs, so a sale in progress is never dropped.
    bool Auction(const std::shared_ptr<TwoDProperty>& property, Unit& sellingUnit);
    // The sale of a losing player's deed: the money goes to the bank.
    bool AuctionOrReturn(const std::shared_ptr<TwoDProperty>& property, Unit& losingUnit);
    void OnBid(int playerIndex);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Sell();
};

}  // namespace aqar
