/*
 * Chooses which strategy answers for a player and supplies the standard one. A StrongStrategy
 * component on the player's object takes precedence; otherwise one shared StandardStrategy is
 * returned. That class forwards its six decisions, arguments unchanged, to PlayerStrategy, where
 * the rules are.
 */
#include "game/strategy/ComputerStrategy.h"

#include "engine/core/GameObject.h"
#include "game/players/PlayerBehavior.h"
#include "game/strategy/PlayerStrategy.h"
#include "game/strategy/StrongStrategy.h"

namespace aqar {

ComputerStrategy& ComputerStrategy::For(const PlayerBehavior* player) {
    // One instance serves every standard seat, so a field added to the class would be shared
    // between players.
    static StandardStrategy standard;
    // The component is looked up on each call, and the reference returned for it is good only
    // while that component exists.
    if (player && player->gameObject())
        if (auto* strong = player->gameObject()->GetComponent<StrongStrategy>()) return *strong;
    return standard;
}

ForSaleOption StandardStrategy::ChooseLandedOnUnclaimed(const PlayerBehavior* player,
                                                        const Property* property) {
    // The class name in front is essential here and in the methods below: without it the call
    // would find this method again and recurse endlessly.
    return PlayerStrategy::ChooseLandedOnUnclaimed(player, property);
}

ClubOption StandardStrategy::ChooseClub(const PlayerBehavior* player, bool allowMembership,
                                        int membershipAmount) {
    return PlayerStrategy::ChooseClub(player, allowMembership, membershipAmount);
}

JailOption StandardStrategy::ChooseJail(const PlayerBehavior* player, int bailAmount) {
    return PlayerStrategy::ChooseJail(player, bailAmount);
}

TradeeOption StandardStrategy::ChooseTradeeAction(const PlayerBehavior* trader,
                                                  const PlayerBehavior* tradee,
                                                  const OnMakeOfferValidatedEventData& data) {
    return PlayerStrategy::ChooseTradeeAction(trader, tradee, data);
}

AuctionOption StandardStrategy::ChooseAuctionBid(const PlayerBehavior* player,
                                                 const PlayerBehavior* highestBidder,
                                                 const Property* property, int bigBid, int bid,
                                                 int currentValue) {
    return PlayerStrategy::ChooseAuctionBid(player, highestBidder, property, bigBid, bid,
                                            currentValue);
}

TurnOption StandardStrategy::ChooseTurnAction(const PlayerBehavior* player,
                                              const std::vector<Property*>& properties) {
    return PlayerStrategy::ChooseTurnAction(player, properties);
}

}  // namespace aqar
