/*
 * Checks the standard computer player's choices by calling PlayerStrategy's static functions
 * directly, with no game, turn or auction running. Each test builds the players and deeds it
 * needs, so balances, prices, names and owners alone decide the answer. One rule runs through the
 * purchases, the club, bail and the bids: the balance must be strictly greater than the cost.
 * Auctions add a limit taken from the deed's price, and upgrades a limit taken from the player's
 * balance.
 */
#include "game/strategy/PlayerStrategy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/board/Property.h"
#include "game/events/EventData.h"
#include "game/players/PlayerBehavior.h"
#include "support/CleanEngine.h"

using aqar::AuctionOption;
using aqar::PlayerStrategy;
using aqar::Property;
using Color = aqar::Property_Color;

namespace {
class Strategy : public testsupport::CleanEngineTest {
  protected:
    // The object's name and the player's name are set apart because the strategy uses both: a bid
    // compares player names, while an upgrade looks for deeds by object name.
    aqar::PlayerBehavior* Player(int balance, const std::string& objectName = "Computer",
                                 const std::string& playerName = "p") {
        auto* p = engine::GameObject::Create(objectName)->AddComponent<aqar::PlayerBehavior>();
        p->balance = balance;
        p->playerName = playerName;
        return p;
    }
    // Ownership follows from the owner's name, so an empty name gives an unowned deed. The addon
    // prices are fixed, and the garage's 50 is the one the turn test's balances are chosen around.
    Property* Deed(int price, Color color = Color::RED, const std::string& owner = "") {
        auto* d = engine::GameObject::Create("Deed")->AddComponent<Property>();
        d->price = price;
        d->propertyColor = color;
        d->garagePrice = 50;
        d->loungePrice = 120;
        d->marketPrice = 200;
        d->isOwned = !owner.empty();
        d->owner = owner;
        return d;
    }
};
}  // namespace

TEST_F(Strategy, BuysOnlyAboveThePriceAndNeverCallsAnAuction) {
    struct Case {
        int balance;
        aqar::ForSaleOption answer;
    };
    // The deed costs 100, so a balance of exactly 100 still declines and 101 is the first that
    // buys.
    for (Case c : {Case{99, aqar::ForSaleOption::CANCEL}, Case{100, aqar::ForSaleOption::CANCEL},
                   Case{101, aqar::ForSaleOption::BUY}, Case{0, aqar::ForSaleOption::CANCEL}})
        EXPECT_EQ(PlayerStrategy::ChooseLandedOnUnclaimed(Player(c.balance), Deed(100)), c.answer)
            << c.balance;
}

TEST_F(Strategy, JoinsTheClubOnlyWhenOpenAndAffordable) {
    struct Case {
        bool open;
        int balance;
        aqar::ClubOption answer;
    };
    // The fee is 200: 201 joins and 200 does not. A closed club is passed at any balance shown,
    // even 100000.
    for (Case c :
         {Case{true, 201, aqar::ClubOption::MEMBERSHIP}, Case{true, 200, aqar::ClubOption::PASS},
          Case{false, 100000, aqar::ClubOption::PASS}})
        EXPECT_EQ(PlayerStrategy::ChooseClub(Player(c.balance), c.open, 200), c.answer)
            << c.open << " " << c.balance;
}

TEST_F(Strategy, PaysBailOnlyAboveIt) {
    EXPECT_EQ(PlayerStrategy::ChooseJail(Player(50), 50), aqar::JailOption::ROLL);
    EXPECT_EQ(PlayerStrategy::ChooseJail(Player(51), 50), aqar::JailOption::PAY);
}

TEST_F(Strategy, RefusesEveryTradeOffer) {
    aqar::OnMakeOfferValidatedEventData gift;
    gift.traderAmount = 1000;  // all money and no squares asked in return
    EXPECT_EQ(PlayerStrategy::ChooseTradeeAction(Player(0), Player(5000), gift),
              aqar::TradeeOption::REFUSE_OFFER);
    // Null players and an empty offer get the same refusal, so the answer must come without
    // reading through either pointer.
    EXPECT_EQ(PlayerStrategy::ChooseTradeeAction(nullptr, nullptr, {}),
              aqar::TradeeOption::REFUSE_OFFER);
}

TEST_F(Strategy, AuctionLimitIsSeventyPercentTruncatedInDouble) {
    struct Case {
        int price;
        int limit;  // highest big-bid price still taken
    };
    // The limits show the rounding. In double, 90 * 0.7 comes out just below 63 and truncates to
    // 62, while 100 * 0.7 comes out as exactly 70. Float or whole-number arithmetic would give 63
    // for the first case.
    for (Case c : {Case{90, 62}, Case{170, 118}, Case{350, 244}, Case{100, 70}, Case{200, 140}}) {
        Property* deed = Deed(c.price);
        auto* rich = Player(100000);
        // The three numbers are the big bid's price, the plain bid's price and the current bid.
        // Only the big one is near the limit here.
        EXPECT_EQ(PlayerStrategy::ChooseAuctionBid(rich, nullptr, deed, c.limit, 1, 0),
                  AuctionOption::BIG_BID)
            << c.price;
        // Both prices are one over the limit, otherwise the answer would fall back to the plain
        // bid.
        EXPECT_EQ(
            PlayerStrategy::ChooseAuctionBid(rich, nullptr, deed, c.limit + 1, c.limit + 1, 0),
            AuctionOption::NO_BID)
            << c.price;
    }
}

TEST_F(Strategy, AuctionBidNeedsMoreMoneyThanTheBidAndNeverOutbidsItself) {
    Property* deed = Deed(100);
    // The big bid costs 20 and the plain one 1. A balance of 21 affords the big bid, 20 only the
    // plain one, and 1 neither.
    EXPECT_EQ(PlayerStrategy::ChooseAuctionBid(Player(21), nullptr, deed, 20, 1, 0),
              AuctionOption::BIG_BID);
    EXPECT_EQ(PlayerStrategy::ChooseAuctionBid(Player(20), nullptr, deed, 20, 1, 0),
              AuctionOption::BID);
    EXPECT_EQ(PlayerStrategy::ChooseAuctionBid(Player(1), nullptr, deed, 20, 1, 0),
              AuctionOption::NO_BID);
    auto* me = Player(1000, "Computer", "me");
    // The highest bidder is a different object with the same player name, and still counts as
    // oneself. Bidding therefore relies on player names being unique in a game.
    auto* sameName = Player(0, "Other", "me");
    EXPECT_EQ(PlayerStrategy::ChooseAuctionBid(me, sameName, deed, 20, 1, 0),
              AuctionOption::NO_BID);
    // No bid yet, price 20 (limit 14): the big bid is over the limit, the plain one is not.
    EXPECT_EQ(PlayerStrategy::ChooseAuctionBid(me, nullptr, Deed(20), 20, 1, 0),
              AuctionOption::BID);
}

// A person who always raises by 1 against a rich computer: big bids add 20, plain bids 1.
TEST_F(Strategy, AuctionAgainstAPersonRaisingByOne) {
    Property* deed = Deed(100);
    auto* computer = Player(100000, "Computer", "computer");
    auto* person = Player(100000, "Person", "person");
    std::vector<int> computerBids;
    int current = 0;
    for (int round = 0; round < 20; ++round) {
        AuctionOption answer = PlayerStrategy::ChooseAuctionBid(computer, person, deed,
                                                                current + 20, current + 1, current);
        if (answer == AuctionOption::NO_BID) break;
        current += answer == AuctionOption::BIG_BID ? 20 : 1;
        computerBids.push_back(current);
        current += 1;  // the person answers
    }
    // The limit is 70. Big bids reach 20, 41 and 62, with the person adding 1 after each. From 63
    // a big bid would be 83, so plain bids follow: 64, 66, 68, 70. The person's 71 would need 72,
    // and the computer stops.
    EXPECT_EQ(computerBids, (std::vector<int>{20, 41, 62, 64, 66, 68, 70}));
    EXPECT_EQ(current, 71) << "the person wins at 71";
}

TEST_F(Strategy, CompleteColourGroupsInFirstAppearanceOrder) {
    Property* r1 = Deed(100, Color::RED);
    Property* g1 = Deed(100, Color::GREEN);
    Property* r2 = Deed(100, Color::RED);
    Property* b1 = Deed(100, Color::BLUE);
    Property* r3 = Deed(100, Color::RED);
    Property* g2 = Deed(100, Color::GREEN);
    std::vector<Property*> all{r1, g1, r2, b1, r3, g2};
    struct Case {
        std::vector<Property*> held;
        std::vector<Color> complete;
    };
    // A group is complete when every deed of its colour in the full list is held: two of the three
    // reds give nothing, the single blue is enough. A colour is listed once, however many deeds it
    // has.
    for (const Case& c : {Case{{r1, r2}, {}}, Case{{b1}, {Color::BLUE}},
                          Case{{g2, b1, g1}, {Color::GREEN, Color::BLUE}},
                          Case{{r3, r2, r1, b1}, {Color::RED, Color::BLUE}}, Case{{}, {}}})
        EXPECT_EQ(PlayerStrategy::GetPlayerColors(c.held, all), c.complete) << c.held.size();
}

TEST_F(Strategy, TurnActionUpgradesOnlyCheapCompleteGroupsMatchedByObjectName) {
    struct Case {
        const char* name;
        int balance;
        const char* objectName;
        bool wholeGroup;
        aqar::Addon addon;
        aqar::TurnOption answer;
    };
    // Half the balance is a whole number: 101 gives 50, which the garage's 50 is not below, and
    // 102 gives 51, which it is.
    const Case cases[] = {
        // Garage price 50 must be below half the balance.
        {"AtHalfTheBalance", 101, "Owner", true, aqar::Addon::NONE, aqar::TurnOption::END_TURN},
        {"BelowHalfTheBalance", 102, "Owner", true, aqar::Addon::NONE, aqar::TurnOption::UPGRADE},
        {"IncompleteGroup", 100000, "Owner", false, aqar::Addon::NONE, aqar::TurnOption::END_TURN},
        {"FullyUpgraded", 100000, "Owner", true, aqar::Addon::MARKET, aqar::TurnOption::END_TURN},
        // In play a token's object is named after its template plus "(Clone)": no deed matches.
        {"CloneNameMatchesNothing", 100000, "RedPlayer(Clone)", true, aqar::Addon::NONE,
         aqar::TurnOption::END_TURN},
    };
    for (const Case& c : cases) {
        // Starting each case on an emptied engine keeps the players and deeds of earlier cases out
        // of it.
        engine::Engine::Reset();
        // The player's name is the deeds' owner in every case. Only the object's name varies,
        // which shows that it is the one compared.
        auto* player = Player(c.balance, c.objectName, "Owner");
        Property* a = Deed(100, Color::PINK, "Owner");
        Property* b = Deed(100, Color::PINK, c.wholeGroup ? "Owner" : "Rival");
        // An unowned deed of another colour stands first in the list, so the choice has to look
        // past it to the pink pair.
        Property* other = Deed(100, Color::CYAN);
        a->addon = b->addon = c.addon;
        EXPECT_EQ(PlayerStrategy::ChooseTurnAction(player, {other, a, b}), c.answer) << c.name;
    }
}
