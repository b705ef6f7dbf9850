#include "game/strategy/StrongStrategy.h"

#include <algorithm>

#include "game/board/Payment.h"
#include "game/board/Property.h"
#include "game/board/SquareBehavior.h"
#include "game/events/EventData.h"
#include "game/players/PlayerBehavior.h"
#include "game/strategy/TableView.h"

namespace aqar {

namespace {
// A board with this many addons of rivals, or nothing left to buy, is built up: prison is
// then the safest square.
constexpr int kBuiltUpAddons = 2;
// Cash above twice the reserve and this margin counts as rich.
constexpr int kRichMargin = 150;
// An upgrade must bring back at least this share of its price per rival landing.
constexpr double kMinUpgradeReturn = 0.5;

bool IsProperty(const SquareBehavior* s) {
    return s && s->property && s->squareType == SquareType::PROPERTY;
}
}  // namespace

// Whether some rival would bid the list price for the deed at auction: a person may; a
// computer is asked what its own strategy would answer to that bid.
bool StrongStrategy::AuctionReachesPrice(const TableView& view, const Property& property) const {
    for (const PlayerBehavior* rival : view.rivals) {
        if (!CanAfford(rival->balance, property.price)) continue;
        if (!rival->isComputer) return true;
        if (ComputerStrategy::For(rival).ChooseAuctionBid(
                rival, view.me, &property, property.price + 19, property.price,
                property.price - 1) != AuctionOption::NO_BID)
            return true;
    }
    return false;
}

ForSaleOption StrongStrategy::ChooseLandedOnUnclaimed(const PlayerBehavior* player,
                                                      const Property* property) {
    if (!player || !property) return ForSaleOption::CANCEL;
    const TableView view = TableView::Of(player);
    // Where no rival would bid the price, the auction sells the deed for less.
    if (!AuctionReachesPrice(view, *property)) return ForSaleOption::AUCTION;
    const SquareBehavior* square = view.SquareOf(property);
    const bool key =
        square && (view.Completes(square, player, true) || view.RivalOneShort(square, player));
    // What it declines goes to auction, where it can still win the deed below its price; so
    // a plain deed must leave well over the reserve, one that decides a group only the reserve.
    const int reserve = view.Reserve();
    const int keep = key ? reserve + reserve / 4 : reserve * 5 / 2;
    if (CanAfford(player->balance, property->price) && player->balance - property->price > keep)
        return ForSaleOption::BUY;
    return ForSaleOption::AUCTION;
}

ClubOption StrongStrategy::ChooseClub(const PlayerBehavior* player, bool allowMembership,
                                      int membershipAmount) {
    if (!player || !allowMembership) return ClubOption::PASS;
    const TableView view = TableView::Of(player);
    return player->balance - membershipAmount > 2 * view.Reserve() ? ClubOption::MEMBERSHIP
                                                                   : ClubOption::PASS;
}

JailOption StrongStrategy::ChooseJail(const PlayerBehavior* player, int bailAmount) {
    if (!player || !CanAfford(player->balance, bailAmount)) return JailOption::ROLL;
    const TableView view = TableView::Of(player);
    const bool builtUp = view.RivalAddons() >= kBuiltUpAddons || view.UnownedDeeds() == 0;
    // Early means half the deeds still for sale: moving on is worth the bail while they last.
    if (builtUp || view.UnownedDeeds() * 2 < view.OwnableDeeds()) return JailOption::ROLL;
    return player->balance - bailAmount > view.Reserve() / 2 ? JailOption::PAY : JailOption::ROLL;
}

TradeeOption StrongStrategy::ChooseTradeeAction(const PlayerBehavior* trader,
                                                const PlayerBehavior* tradee,
                                                const OnMakeOfferValidatedEventData& data) {
    if (!trader || !tradee || data.traderAmount < 0 || data.tradeeAmount < 0)
        return TradeeOption::REFUSE_OFFER;
    const TableView view = TableView::Of(tradee);
    std::vector<SquareBehavior*> gets, gives;
    for (SquareBehavior* s : data.exchangedSquares) {
        if (s && s->IsOwnedBy(tradee))
            gives.push_back(s);
        else if (s && s->IsOwnedBy(trader))
            gets.push_back(s);
        else
            return TradeeOption::REFUSE_OFFER;
    }
    if (data.tradeeAmount > 0 && tradee->balance - data.tradeeAmount < view.Reserve())
        return TradeeOption::REFUSE_OFFER;
    const int gain =
        view.TradeGain(tradee, trader, gets, gives) + data.traderAmount - data.tradeeAmount;
    return gain > 0 ? TradeeOption::ACCEPT_OFFER : TradeeOption::REFUSE_OFFER;
}

AuctionOption StrongStrategy::ChooseAuctionBid(const PlayerBehavior* player,
                                               const PlayerBehavior* highestBidder,
                                               const Property* property, int bigBid, int bid,
                                               int /*currentValue*/) {
    if (!player || !property) return AuctionOption::NO_BID;
    if (highestBidder == player) return AuctionOption::NO_BID;
    // The first bid starts the clock, so an auction never waits for ever.
    if (!highestBidder)
        return CanAfford(player->balance, bid) ? AuctionOption::BID : AuctionOption::NO_BID;
    const TableView view = TableView::Of(player);
    const int worth = view.DeedWorth(view.SquareOf(property), player);
    // A deed won at auction comes below its worth: the whole purse may go for it.
    const int ceiling = std::min(worth, LargestAffordable(player->balance));
    if (bigBid <= ceiling && CanAfford(player->balance, bigBid)) return AuctionOption::BIG_BID;
    if (bid <= ceiling && CanAfford(player->balance, bid)) return AuctionOption::BID;
    return AuctionOption::NO_BID;
}

void StrongStrategy::OnTurnStarted(const PlayerBehavior*) {
    ++turn_;
    actions_ = 0;
    upgraded_ = raised_ = redeemed_ = traded_ = false;
}

TurnOption StrongStrategy::ChooseTurnAction(const PlayerBehavior* player,
                                            const std::vector<Property*>&) {
    if (!player || ++actions_ > kMaxActionsPerTurn) return TurnOption::END_TURN;
    const TableView view = TableView::Of(player);
    if (view.empty()) return TurnOption::END_TURN;
    if (!raised_ && NeedsCash(view) && CheapestToMortgage(view, false)) {
        intent_ = MortgageIntent::RAISE;
        return TurnOption::MORTGAGE;
    }
    if (!upgraded_ && BestUpgrade(view)) return TurnOption::UPGRADE;
    if (!redeemed_ && !raised_ && BestRedemption(view, false)) {
        intent_ = MortgageIntent::REDEEM;
        return TurnOption::MORTGAGE;
    }
    if (!traded_ && PlanOffer(view, offer_)) {
        traded_ = true;
        triedOffers_[offer_.Key()] = turn_;
        return TurnOption::TRADE;
    }
    return TurnOption::END_TURN;
}

bool StrongStrategy::NeedsCash(const TableView& view) const {
    return view.me->balance < view.Reserve() / 2;
}

SquareBehavior* StrongStrategy::BestUpgrade(const TableView& view) const {
    // Building money must leave twice the reserve: rivals only pay an addon's rent while
    // they can, and a builder short of cash mortgages what it built.
    const int spare = view.me->balance - 2 * view.Reserve();
    SquareBehavior* best = nullptr;
    double bestReturn = kMinUpgradeReturn;
    for (SquareBehavior* s : view.squares) {
        if (!IsProperty(s) || !s->IsOwnedBy(view.me) || !view.Completes(s, view.me, false))
            continue;
        const Property& deed = *s->property;
        if (deed.isMortgaged || deed.IsFullyUpgraded()) continue;
        const int cost = deed.GetUpgradePrice();
        if (cost <= 0 || cost >= spare) continue;
        // A garage pays little on its own; it is judged with the lounge above it.
        const int now = view.RentFrom(deed);
        const int next = view.RentAt(deed, TableView::NextRungRent(deed));
        double gain = static_cast<double>(next - now) / cost;
        if (deed.addon == Addon::NONE && deed.loungePrice > 0)
            gain = std::max(gain, static_cast<double>(view.RentAt(deed, deed.loungeRent) - now) /
                                      deed.loungePrice);
        if (gain > bestReturn) {
            bestReturn = gain;
            best = s;
        }
    }
    return best;
}

SquareBehavior* StrongStrategy::BestRedemption(const TableView& view, bool litOnly) const {
    const int spare = view.me->balance - 2 * view.Reserve() - kRichMargin;
    SquareBehavior* best = nullptr;
    int bestRent = -1;
    for (SquareBehavior* s : view.squares) {
        if (!IsProperty(s) || !s->IsOwnedBy(view.me) || !s->property->isMortgaged) continue;
        if (litOnly && s->state != SquareState::MORTAGABLE) continue;
        if (s->property->GetDemortgagePrice() >= spare) continue;
        // Deeds of a whole group first: they can be built on again.
        const int rent = s->property->rent + (view.Completes(s, view.me, false) ? 1000 : 0);
        if (rent > bestRent) {
            bestRent = rent;
            best = s;
        }
    }
    return best;
}

SquareBehavior* StrongStrategy::CheapestToMortgage(const TableView& view, bool litOnly) const {
    SquareBehavior* best = nullptr;
    int bestWorth = 0;
    for (SquareBehavior* s : view.squares) {
        if (!IsProperty(s) || !s->IsOwnedBy(view.me) || s->property->isMortgaged) continue;
        if (litOnly && s->state != SquareState::MORTAGABLE) continue;
        int worth = view.BaseWorth(s);
        if (view.Completes(s, view.me, false)) worth += view.GroupWorth(s->property->propertyColor);
        if (!best || worth < bestWorth) {
            best = s;
            bestWorth = worth;
        }
    }
    return best;
}

}  // namespace aqar
