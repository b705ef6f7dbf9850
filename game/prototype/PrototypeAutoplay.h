#pragma once
// Plays the prototype as people would, through its real buttons: clicks go through a scripted
// input to the button's place on the screen. Each seat buys what it can comfortably afford,
// joins the club, upgrades complete colour groups and bids up to a deed's price. It prints one
// line per landing, lost player and finished auction.

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "game/prototype/GameSystem.h"

namespace aqar {

class PrototypeAutoplay {
  public:
    // Money each seat keeps back after a purchase, an upgrade or a bid.
    static constexpr int kBuyReserve = 100;
    static constexpr int kClubReserve = 300;
    static constexpr int kUpgradeReserve = 200;
    static constexpr int kBidReserve = 300;
    static constexpr int kFramesBetweenBids = 30;
    static constexpr int kUpgradesPerTurn = 2;

    // Binds to the active scene's prototype; it must be loaded.
    PrototypeAutoplay(engine::ScriptedInput& input, std::ostream& out);

    // Call before each frame: looks at the game and queues at most one click.
    void Step();
    bool Finished() const;
    std::string WinnerName() const;
    int landings() const { return landings_; }
    int clicks() const { return clicks_; }

  private:
    enum class Phase { IDLE, ROLLING, MOVING, LANDED };

    void Click(engine::Button* button);
    void StepAuction();
    void StepTurn();
    bool TryBuy(Unit& unit);
    bool TryUpgrade(Unit& unit);
    void ReportLanding();
    void ReportLosersAndSales();

    engine::ScriptedInput& input_;
    std::ostream& out_;
    engine::Handle<GameSystem> game_;
    engine::Button* roll_ = nullptr;
    engine::Button* buy_ = nullptr;
    std::vector<engine::Button*> bids_;

    Phase phase_ = Phase::IDLE;
    int rollingFrames_ = 0;
    bool bought_ = false;
    int upgrades_ = 0;
    int framesSinceBid_ = 0;
    int lastBidder_ = -1;
    bool auctionWasRunning_ = false;
    int landings_ = 0;
    int clicks_ = 0;
    std::set<int> reportedLosers_;
};

}  // namespace aqar
