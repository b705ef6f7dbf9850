#pragma once
// Every decision of a computer player: stateless, reads its arguments only. Cautious: it pays
// only with a balance strictly above the price, never calls an auction or accepts a trade, bids
// up to 70% of the list price, and otherwise ends its turn.

#include <vector>

#include "game/board/PropertyColor.h"
#include "game/strategy/DecisionOptions.h"

namespace aqar {

class PlayerBehavior;
class Property;
struct OnMakeOfferValidatedEventData;

class PlayerStrategy {
  public:
    static ForSaleOption ChooseLandedOnUnclaimed(const PlayerBehavior* player,
                                                 const Property* property);
    static ClubOption ChooseClub(const PlayerBehavior* player, bool allowMembership,
                                 int membershipAmount);
    static JailOption ChooseJail(const PlayerBehavior* player, int bailAmount);
    static TradeeOption ChooseTradeeAction(const PlayerBehavior* trader,
                                           const PlayerBehavior* tradee,
                                           const OnMakeOfferValidatedEventData& data);
    // bigBid and bid are the prices the two bids would now set; currentValue is not consulted.
    static AuctionOption ChooseAuctionBid(const PlayerBehavior* player,
                                          const PlayerBehavior* highestBidder,
                                          const Property* property, int bigBid, int bid,
                                          int currentValue);
    // Holdings are matched by the name of the player's object, not its playerName; in play
    // that name ends in "(Clone)" and matches no deed, so the answer is END_TURN.
    static TurnOption ChooseTurnAction(const PlayerBehavior* player,
                                       const std::vector<Property*>& properties);
    // Colours, in first-appearance order of allProperties, that playerProperties hold completely.
    static std::vector<Property_Color> GetPlayerColors(
        const std::vector<Property*>& playerProperties,
        const std::vector<Property*>& allProperties);
};

}  // namespace aqar
