/*
 * Answers each decision by weighing the player's balance against a price, with a passive answer
 * when the player is missing. Bidding adds a limit taken from the list price. The turn choice is a
 * chain: it filters the player's holdings, groups them by colour, keeps the complete colours and
 * looks there for an upgrade within budget. TRADE and MORTGAGE are never chosen.
 */
#include "game/strategy/PlayerStrategy.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/board/Payment.h"
#include "game/board/Property.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

namespace {
using ColorGroups = std::vector<std::pair<Property_Color, std::vector<Property*>>>;

// Groups in order of each colour's first appearance.
ColorGroups GroupByColor(const std::vector<Property*>& properties) {
    ColorGroups groups;
    // A linear search over a vector keeps the first-appearance order that a sorted map would lose.
    // Red, blue, red gives two groups, red first with two entries; null entries are skipped.
    for (Property* p : properties) {
        if (!p) continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [p](const auto& g) { return g.first == p->propertyColor; });
        if (group == groups.end())
            groups.push_back({p->propertyColor, {p}});
        else
            group->second.push_back(p);
    }
    return groups;
}

const std::vector<Property*>* GroupOf(const ColorGroups& groups, Property_Color color) {
    // The pointer returned leads into groups, so it holds only while that vector lives unchanged;
    // null means the colour has no group.
    for (const auto& g : groups)
        if (g.first == color) return &g.second;
    return nullptr;
}
}  // namespace

ForSaleOption PlayerStrategy::ChooseLandedOnUnclaimed(const PlayerBehavior* player,
                                                      const Property* property) {
    if (!player || !property) return ForSaleOption::CANCEL;
    return CanAfford(player->balance, property->price) ? ForSaleOption::BUY : ForSaleOption::CANCEL;
}

ClubOption PlayerStrategy::ChooseClub(const PlayerBehavior* player, bool allowMembership,
                                      int membershipAmount) {
    if (!player) return ClubOption::PASS;
    // Membership needs both the permission and the money; either one missing gives PASS.
    return allowMembership && CanAfford(player->balance, membershipAmount) ? ClubOption::MEMBERSHIP
                                                                           : ClubOption::PASS;
}

JailOption PlayerStrategy::ChooseJail(const PlayerBehavior* player, int bailAmount) {
    if (!player) return JailOption::ROLL;
    return CanAfford(player->balance, bailAmount) ? JailOption::PAY : JailOption::ROLL;
}

TradeeOption PlayerStrategy::ChooseTradeeAction(const PlayerBehavior*, const PlayerBehavior*,
                                                const OnMakeOfferValidatedEventData&) {
    return TradeeOption::REFUSE_OFFER;
}

AuctionOption PlayerStrategy::ChooseAuctionBid(const PlayerBehavior* player,
                                               const PlayerBehavior* highestBidder,
                                               const Property* property, int bigBid, int bid,
                                               int /*currentValue*/) {
    if (!player || !property) return AuctionOption::NO_BID;
    // Double arithmetic on purpose: 0.7 is inexact, so 90 gives 62.
    int limit = static_cast<int>(static_cast<double>(property->price) * 0.7);
    // The leading bidder does not raise its own bid. Players are compared by playerName, so two
    // with the same name would count as one bidder.
    if (highestBidder && highestBidder->playerName == player->playerName)
        return AuctionOption::NO_BID;
    // The larger bid is tried first and the smaller is the fallback. With a limit of 62, a bigBid
    // of 70 fails but a bid of 60 passes, giving BID if the balance allows it.
    if (limit >= bigBid && CanAfford(player->balance, bigBid)) return AuctionOption::BIG_BID;
    if (limit >= bid && CanAfford(player->balance, bid)) return AuctionOption::BID;
    return AuctionOption::NO_BID;
}

std::vector<Property_Color> PlayerStrategy::GetPlayerColors(
    const std::vector<Property*>& playerProperties, const std::vector<Property*>& allProperties) {
    ColorGroups all = GroupByColor(allProperties);
    ColorGroups held = GroupByColor(playerProperties);
    std::vector<Property_Color> complete;
    for (const auto& [color, group] : all) {
        const std::vector<Property*>* mine = GroupOf(held, color);
        // Comparing sizes is enough only when the player's list is a subset of the full list
        // without duplicates: two held out of three is incomplete, three out of three is complete.
        if (mine && mine->size() == group.size()) complete.push_back(color);
    }
    return complete;
}

TurnOption PlayerStrategy::ChooseTurnAction(const PlayerBehavior* player,
                                            const std::vector<Property*>& properties) {
    if (!player || !player->gameObject()) return TurnOption::END_TURN;
    // Deeds record playerName while the object is named "<template>(Clone)", so in play no
    // holding matches and a computer always ends its turn. Kept that way: a computer that
    // chose UPGRADE would wait in upgrade mode for a tap that never comes.
    const std::string& objectName = player->gameObject()->GetName();
    std::vector<Property*> holdings;
    // Holdings are drawn from the same list they are later compared with, which gives
    // GetPlayerColors the subset it needs.
    for (Property* p : properties)
        if (p && p->isOwned && p->owner == objectName) holdings.push_back(p);
    ColorGroups held = GroupByColor(holdings);
    // At most half the balance may go on an upgrade, and the price must stay below it: a balance
    // of 301 gives 150, so 149 passes and 150 does not.
    int budget = player->balance / 2;
    // GroupOf cannot return null here, because each complete colour was found among these same
    // holdings. The first property that qualifies settles the answer; which one it was is not
    // passed on.
    for (Property_Color color : GetPlayerColors(holdings, properties))
        for (Property* p : *GroupOf(held, color))
            if (p->GetUpgradePrice() < budget && !p->IsFullyUpgraded()) return TurnOption::UPGRADE;
    return TurnOption::END_TURN;
}

}  // namespace aqar
