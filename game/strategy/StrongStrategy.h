#pragma once
// The strong computer: it plays the whole game through the buttons and taps a person uses.
// It buys while keeping a cash reserve for the rents of its next roll and sends what it
// declines to auction, as it does a deed no rival would bid the price for; bids up to what a deed
// is worth to it (price, rent, completing its own group, keeping a group from a rival); builds on
// its complete groups where the return is best; mortgages what it values least when cash runs short
// and redeems when rich; offers money for the deeds that complete a group and answers offers by the
// same valuation; pays bail while the board is young and sits in prison once it is built up. It
// lives on the seat's object and remembers only its own turn: what it has done in it and which
// offers were turned down.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/strategy/ComputerStrategy.h"

namespace aqar {

class SquareBehavior;
class TableView;

class StrongStrategy : public engine::Component, public ComputerStrategy {
  public:
    // Selection-mode visits and trades in one turn; after that the turn ends.
    static constexpr int kMaxActionsPerTurn = 8;
    // Taps in one visit of a selection mode.
    static constexpr int kMaxTapsPerVisit = 12;
    // Own turns before an offer that was turned down is made again.
    static constexpr int kOfferCooldown = 6;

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

    void OnTurnStarted(const PlayerBehavior* player) override;
    bool PlaySelection(PlayerBehavior* player, TurnOption mode) override;
    void PlayTrade(TradingUI& screen) override;

    // An offer to make: the partner's squares wanted, own squares given, money each way.
    struct Offer {
        engine::Handle<PlayerBehavior> partner;
        std::vector<SquareBehavior*> take;
        std::vector<SquareBehavior*> give;
        int pay = 0;
        int ask = 0;
        std::string Key() const;
    };
    // The best offer that completes one of the player's groups, if any is worth making.
    bool PlanOffer(const TableView& view, Offer& offer) const;

  private:
    enum class MortgageIntent { RAISE, REDEEM };
    SquareBehavior* BestUpgrade(const TableView& view) const;
    SquareBehavior* BestRedemption(const TableView& view, bool litOnly) const;
    SquareBehavior* CheapestToMortgage(const TableView& view, bool litOnly) const;
    bool NeedsCash(const TableView& view) const;
    bool AuctionReachesPrice(const TableView& view, const Property& property) const;
    int TapUpgrades(PlayerBehavior* player);
    int TapMortgages(PlayerBehavior* player);
    bool Tried(const Offer& offer) const;

    int turn_ = 0;
    int actions_ = 0;
    bool upgraded_ = false;
    bool raised_ = false;
    bool redeemed_ = false;
    bool traded_ = false;
    MortgageIntent intent_ = MortgageIntent::RAISE;
    Offer offer_;
    std::map<std::string, int> triedOffers_;  // offer key -> own turn it was made
};

}  // namespace aqar
