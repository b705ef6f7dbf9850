/*
 * Plays the prototype by clicking its real buttons through scripted input, one decision per call
 * of Step, and writes landings, losses and sales to a stream. A phase variable follows each turn
 * from the roll click through the walk to the purchases after landing, and it advances by watching
 * the game's state rather than by assuming a click worked. A running auction takes precedence and
 * leaves the phase as it is. The buying rules repeat the game's own conditions with a reserve
 * added, so clicks are spent on actions the game should accept.
 */
#include "game/prototype/PrototypeAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/prototype/AuctionManager2D.h"
#include "game/prototype/BoardManager.h"
#include "game/prototype/PlayerManager.h"
#include "game/prototype/PropertyManager.h"
#include "game/prototype/TowDPlayerHud.h"

namespace aqar {

namespace {
engine::Button* FindButton(const std::string& name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    return o ? o->GetComponent<engine::Button>() : nullptr;
}
}  // namespace

PrototypeAutoplay::PrototypeAutoplay(engine::ScriptedInput& input, std::ostream& out)
    : input_(input), out_(out) {
    engine::GameObject* root = engine::GameObject::Find("GameSystem");
    game_ = engine::HandleOf(root ? root->GetComponent<GameSystem>() : nullptr);
    roll_ = FindButton("RollButton");
    buy_ = FindButton("BuyButton");
    // Stops at the first missing number, so the names must run on from 1; seat 0 then bids with
    // "Bid 1".
    for (int i = 1; engine::Button* bid = FindButton("Bid " + std::to_string(i)); ++i)
        bids_.push_back(bid);
}

bool PrototypeAutoplay::Finished() const {
    return game_ && game_->state == GameState::END;
}

std::string PrototypeAutoplay::WinnerName() const {
    if (!Finished()) return "";
    Unit* unit = game_->playerManager->CurrentUnit();
    return unit ? unit->unitName : "";
}

void PrototypeAutoplay::Click(engine::Button* button) {
    if (!button) return;
    auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
    // Aims at the centre of the button's rectangle on screen, so the click takes the same route as
    // a player's.
    input_.Click(rect->ScreenRect().center());
    ++clicks_;
}

void PrototypeAutoplay::Step() {
    if (!game_ || !game_->playerManager || !game_->auctionManager || !roll_ || !buy_) return;
    ++framesSinceBid_;
    // Any state other than MOVE means the walk is over and its landing already applied, so the
    // reported balance includes rent and lap pay.
    if (phase_ == Phase::MOVING && game_->state != GameState::MOVE) {
        phase_ = Phase::LANDED;
        bought_ = false;
        upgrades_ = 0;
        ReportLanding();
    }
    // Reports come before the early returns below, so waiting input or the end of the game does
    // not hold them back.
    ReportLosersAndSales();
    // Waits until earlier input has been played out before deciding on another click.
    if (!input_.idle() || Finished()) return;
    if (game_->auctionManager->isAuctionRunning) {
        StepAuction();
        return;
    }
    StepTurn();
}

void PrototypeAutoplay::StepAuction() {
    AuctionManager2D& auction = *game_->auctionManager;
    // Spaces the bids out by frames, which gives the last click time to reach the auction.
    if (!auction.item || framesSinceBid_ < kFramesBetweenBids) return;
    const auto& units = game_->playerManager->playersUnits;
    const int n = static_cast<int>(units.size());
    const int next = auction.price + AuctionManager2D::kRaise;
    for (int k = 1; k <= n; ++k) {
        // Starts after the last bidder so that seats take turns: with 4 seats and last bidder 1,
        // the order is 2, 3, 0, 1.
        const int seat = ((lastBidder_ + k) % n + n) % n;
        const Unit& unit = *units[static_cast<std::size_t>(seat)];
        // Passes over losers, the deed's owner and whoever already holds the highest bid.
        if (unit.didLose || unit.unitName == auction.item->owner || auction.buyer == &unit)
            continue;
        // Nobody bids above the deed's list price or below their reserve; if no seat qualifies, no
        // click is made.
        if (next > auction.item->price || unit.balance - next < kBidReserve) continue;
        if (seat >= static_cast<int>(bids_.size())) continue;
        Click(bids_[static_cast<std::size_t>(seat)]);
        lastBidder_ = seat;
        framesSinceBid_ = 0;
        return;
    }
}

void PrototypeAutoplay::StepTurn() {
    const GameState state = game_->state;
    switch (phase_) {
        case Phase::IDLE:
            if (state != GameState::ROLL_DICE) return;
            Click(roll_);
            phase_ = Phase::ROLLING;
            rollingFrames_ = 0;
            return;
        case Phase::ROLLING:
            if (state == GameState::MOVE)
                phase_ = Phase::MOVING;
            else if (++rollingFrames_ > 10)
                phase_ = Phase::IDLE;  // the click missed: roll again
            return;
        case Phase::MOVING:
            return;  // left in Step, as soon as the walk ends
        case Phase::LANDED: {
            // After a loss the state is RELEASE until the deeds are sold, so the turn waits here.
            if (state != GameState::ROLL_DICE) return;
            // Still the player who landed, because the seat advances only with the next roll.
            Unit* unit = game_->playerManager->CurrentUnit();
            // Each click returns to this phase on a later call, so a purchase can be followed by
            // upgrades before the next roll.
            if (unit && (TryBuy(*unit) || TryUpgrade(*unit))) return;
            phase_ = Phase::IDLE;
            return;
        }
    }
}

bool PrototypeAutoplay::TryBuy(Unit& unit) {
    if (bought_) return false;
    BoardSquare* square = game_->boardManager->SquareAt(unit.sqaureNumber);
    if (!square) return false;
    const TwoDProperty* p = square->isProperty ? square->property.get() : nullptr;
    const bool deed = p && !p->isOwned && p->price + kBuyReserve < unit.balance;
    const bool club = square->sqaureType == SqaureType::CLUB && !square->IsClubMemeber(unit) &&
                      square->clubMembers.size() < BoardSquare::kClubCapacity &&
                      square->clubMembershipCost + kClubReserve < unit.balance;
    if (!deed && !club) return false;
    // Set before the click, so each landing gets one attempt even if the game refuses it.
    bought_ = true;
    Click(buy_);
    return true;
}

bool PrototypeAutoplay::TryUpgrade(Unit& unit) {
    if (upgrades_ >= kUpgradesPerTurn) return false;
    const auto seat = static_cast<std::size_t>(unit.index);
    if (seat >= game_->playersHUDs.size() || !game_->playersHUDs[seat]) return false;
    const TowDPlayerHud& hud = *game_->playersHUDs[seat];
    for (const auto& p : unit.properties) {
        const auto step = PropertyManager::NextStep(*p);
        // Filters out what OnUpgradeProperty and Upgrade would refuse, so the limited upgrades of
        // a turn are not wasted.
        if (p->propertyName == "Gas Station" || !step ||
            step->price + kUpgradeReserve >= unit.balance ||
            !game_->propertyManager->IsColorOwned(unit, p->color))
            continue;
        PropertyHUD* row = hud.RowFor(p->propertyName);
        if (!row || !row->upgrade) continue;
        ++upgrades_;
        Click(row->upgrade);
        return true;
    }
    return false;
}

void PrototypeAutoplay::ReportLanding() {
    Unit* unit = game_->playerManager->CurrentUnit();
    if (!unit) return;
    ++landings_;
    BoardSquare* square = game_->boardManager->SquareAt(unit->sqaureNumber);
    out_ << "turn " << landings_ << ": " << unit->unitName << " on "
         << (square ? square->squareName : "?") << ", balance " << unit->balance << "\n";
}

void PrototypeAutoplay::ReportLosersAndSales() {
    // The insert succeeds once per seat, so a loser is printed a single time although this runs on
    // every call.
    for (Unit* unit : game_->playerManager->playersUnits)
        if (unit->didLose && reportedLosers_.insert(unit->index).second)
            out_ << "lost " << unit->unitName << "\n";
    AuctionManager2D& auction = *game_->auctionManager;
    // Reports on the change from running to stopped, comparing with the flag saved by the previous
    // call.
    if (auctionWasRunning_ && !auction.isAuctionRunning && auction.item) {
        out_ << "auction " << auction.item->propertyName << ": "
             << (auction.item->isOwned ? "held by " + auction.item->owner : "back to the bank")
             << " at " << auction.price << "\n";
    }
    // Must stay last, since saving it earlier would hide the change tested above.
    auctionWasRunning_ = auction.isAuctionRunning;
}

}  // namespace aqar
