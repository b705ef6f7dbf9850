#pragma once
// The one interface through which every card and screen asks a computer player. Each seat has
// its strategy: the standard one (PlayerStrategy's tables) unless its object carries another.
// The hooks after the six decisions let a strategy play the board's selection modes and the
// trading screen the way a person does; the standard strategy leaves them all alone.

#include <vector>

#include "game/strategy/DecisionOptions.h"

namespace aqar {

class PlayerBehavior;
class Property;
class TradingUI;
struct OnMakeOfferValidatedEventData;

class ComputerStrategy {
  public:
    virtual ~ComputerStrategy() = default;

    // The strategy of this player's seat; the standard one for null or a plain seat.
    static ComputerStrategy& For(const PlayerBehavior* player);

    virtual ForSaleOption ChooseLandedOnUnclaimed(const PlayerBehavior* player,
                                                  const Property* property) = 0;
    virtual ClubOption ChooseClub(const PlayerBehavior* player, bool allowMembership,
                                  int membershipAmount) = 0;
    virtual JailOption ChooseJail(const PlayerBehavior* player, int bailAmount) = 0;
    virtual TradeeOption ChooseTradeeAction(const PlayerBehavior* trader,
                                            const PlayerBehavior* tradee,
                                            const OnMakeOfferValidatedEventData& data) = 0;
    virtual AuctionOption ChooseAuctionBid(const PlayerBehavior* player,
                                           const PlayerBehavior* highestBidder,
                                           const Property* property, int bigBid, int bid,
                                           int currentValue) = 0;
    virtual TurnOption ChooseTurnAction(const PlayerBehavior* player,
                                        const std::vector<Property*>& properties) = 0;

    // A new turn of this player opens.
    virtual void OnTurnStarted(const PlayerBehavior* /*player*/) {}
    // The board has just entered the mode of this answer (UPGRADE or MORTGAGE) for the
    // player: tap the lit squares wanted. True: leave the mode and ask for the next action;
    // false: stay in the mode (the standard strategy, which taps nothing).
    virtual bool PlaySelection(PlayerBehavior* /*player*/, TurnOption /*mode*/) { return false; }
    // The trading screen has opened with this player as the trader: compose and make the
    // offer, or cancel. The standard strategy never trades.
    virtual void PlayTrade(TradingUI& /*screen*/) {}
};

// The standard computer: PlayerStrategy's tables, unchanged.
class StandardStrategy final : public ComputerStrategy {
  public:
    ForSaleOption ChooseLandedOnUnclaimed(const PlayerBehavior* player,
                                          const Property* property) override;
    ClubOption ChooseClub(const PlayerBehavior* player, bool allowMembership,
                          int membershipAmount) override;
    JailOption ChooseJail(const PlayerBehavior* player, int bailAmount) override;
    TradeeOption ChooseTradeeAction(const PlayerBehavior* trader, const PlayerBehavior* tradee,
                                    const OnMakeOfferValidatedEventData& data) override;
    AuctionOption ChooseAuctionBid(const PlayerBehavior* player,
                                   const PlayerBehavior* highestBidder, const Property* property,
                                   int bigBid, int bid, int currentValue) override;
    TurnOption ChooseTurnAction(const PlayerBehavior* player,
                                const std::vector<Property*>& properties) override;
};

}  // namespace aqar
