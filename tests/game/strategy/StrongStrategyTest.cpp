// The strong computer's decisions in the situations that matter, on the fixture board of the
// Main scene: every deed costs 100 with a rent of 20; red is squares 9 to 11, orange 13 and 15.

#include <gtest/gtest.h>

#include <memory>

#include "game/board/Addon.h"
#include "game/scenes/MainSceneFixture.h"
#include "game/strategy/ComputerStrategy.h"
#include "game/strategy/StrongStrategy.h"
#include "game/strategy/TableView.h"

using aqar::ComputerLevel;
using aqar::ComputerStrategy;

namespace {

class StrongDecisions : public scenetest::MainSceneTest {
  protected:
    // Seat 0 strong, the others standard computers; nobody has moved yet.
    void SetUp() override {
        MainSceneTest::SetUp();
        auto* menu =
            engine::GameObject::Create("GameController")->AddComponent<aqar::GameController>();
        menu->players = {true, true, true, true};
        menu->computerLevels = {ComputerLevel::STRONG, ComputerLevel::STANDARD};
        Load();
        strong = seat[0];
        rival = seat[1];
        // Decisions are asked directly; the turn that opened plays no part.
        for (aqar::PlayerBehavior* p : seat) p->currentSquare = 0;
    }
    ComputerStrategy& Strong() { return ComputerStrategy::For(strong); }
    int Reserve() const { return aqar::TableView::Of(strong).Reserve(); }

    aqar::PlayerBehavior* strong = nullptr;
    aqar::PlayerBehavior* rival = nullptr;
};

TEST_F(StrongDecisions, OnlyTheChosenSeatsPlayStrong) {
    EXPECT_NE(strong->gameObject()->GetComponent<aqar::StrongStrategy>(), nullptr);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(seat[i]->gameObject()->GetComponent<aqar::StrongStrategy>(), nullptr) << i;
    EXPECT_EQ(&ComputerStrategy::For(seat[1]), &ComputerStrategy::For(seat[2]));
}

// Where no rival would bid the list price (standard computers stop below it), the deed goes
// to auction however rich it is.
TEST_F(StrongDecisions, SendsToAuctionWhatNoRivalWouldPayThePriceFor) {
    strong->balance = 5000;
    EXPECT_EQ(Strong().ChooseLandedOnUnclaimed(strong, Deed(13)), aqar::ForSaleOption::AUCTION);
    rival->isComputer = false;  // a person might
    EXPECT_EQ(Strong().ChooseLandedOnUnclaimed(strong, Deed(13)), aqar::ForSaleOption::BUY);
}

// It buys while the cash left covers its reserve, and sends the deed to auction otherwise;
// a rival's market within reach of the next roll raises the reserve.
TEST_F(StrongDecisions, BuysKeepingAReserveForTheRentsAhead) {
    rival->isComputer = false;  // a person, who might bid the price
    const int quiet = Reserve();
    Give(rival, 7);
    Deed(7)->addon = aqar::Addon::MARKET;  // rent 100, seven squares ahead
    const int guarded = Reserve();
    EXPECT_GT(guarded, quiet);
    struct Case {
        int balance;
        aqar::ForSaleOption answer;
    };
    // A plain deed must leave two and a half reserves: what it declines it may still win at
    // auction below the price.
    for (Case c : {Case{100 + guarded * 5 / 2 + 1, aqar::ForSaleOption::BUY},
                   Case{100 + guarded * 5 / 2, aqar::ForSaleOption::AUCTION},
                   Case{100 + quiet * 5 / 2 + 1, aqar::ForSaleOption::AUCTION},
                   Case{100, aqar::ForSaleOption::AUCTION}}) {
        strong->balance = c.balance;
        EXPECT_EQ(Strong().ChooseLandedOnUnclaimed(strong, Deed(13)), c.answer) << c.balance;
    }
}

// The deed that completes its group is bought on half the cash left, where another is not.
TEST_F(StrongDecisions, StretchesForTheDeedThatCompletesItsGroup) {
    rival->isComputer = false;
    Give(strong, 9);
    Give(strong, 10);
    strong->balance = 100 + Reserve() * 5 / 4 + 1;
    EXPECT_EQ(Strong().ChooseLandedOnUnclaimed(strong, Deed(11)), aqar::ForSaleOption::BUY);
    EXPECT_EQ(Strong().ChooseLandedOnUnclaimed(strong, Deed(13)), aqar::ForSaleOption::AUCTION);
}

// In an auction it goes higher for a deed that keeps a rival from a whole group, and never
// outbids itself; the first bid of an auction always comes, so the clock starts.
TEST_F(StrongDecisions, BidsUpToTheDeedsWorthToIt) {
    Give(rival, 9);
    Give(rival, 10);
    strong->balance = 1000;
    struct Case {
        int square;
        int price;
        const aqar::PlayerBehavior* highest;
        aqar::AuctionOption answer;
    };
    for (Case c : {Case{11, 185, rival, aqar::AuctionOption::BID},
                   Case{13, 185, rival, aqar::AuctionOption::NO_BID},
                   Case{13, 100, rival, aqar::AuctionOption::BIG_BID},
                   Case{13, 150, strong, aqar::AuctionOption::NO_BID},
                   Case{13, 1, nullptr, aqar::AuctionOption::BID}})
        EXPECT_EQ(
            Strong().ChooseAuctionBid(strong, c.highest, Deed(c.square), c.price + 19, c.price, 0),
            c.answer)
            << "square " << c.square << " at " << c.price;
}

// Bail while the board is young; once rivals have built, prison keeps it off their squares.
TEST_F(StrongDecisions, PaysBailEarlyAndSitsInPrisonLate) {
    strong->balance = 600;
    EXPECT_EQ(Strong().ChooseJail(strong, 50), aqar::JailOption::PAY);
    strong->balance = 50;
    EXPECT_EQ(Strong().ChooseJail(strong, 50), aqar::JailOption::ROLL);
    strong->balance = 600;
    for (int n : {9, 10, 11}) Give(rival, n);
    Deed(9)->addon = Deed(10)->addon = aqar::Addon::GARAGE;
    EXPECT_EQ(Strong().ChooseJail(strong, 50), aqar::JailOption::ROLL);
}

// An offer for the deed that completes the trader's group must pay for the threat as well as
// the deed; the same deed for a plain deed of equal worth is refused.
TEST_F(StrongDecisions, AnswersOffersByItsOwnValuation) {
    Give(rival, 9);
    Give(rival, 10);
    Give(strong, 11);
    Give(rival, 13);
    strong->balance = 500;
    struct Case {
        int money;
        bool withDeed;
        aqar::TradeeOption answer;
    };
    for (Case c : {Case{150, false, aqar::TradeeOption::REFUSE_OFFER},
                   Case{400, false, aqar::TradeeOption::ACCEPT_OFFER},
                   Case{0, true, aqar::TradeeOption::REFUSE_OFFER},
                   Case{150, true, aqar::TradeeOption::ACCEPT_OFFER}}) {
        aqar::OnMakeOfferValidatedEventData offer;
        offer.exchangedSquares = {Square(11)};
        if (c.withDeed) offer.exchangedSquares.push_back(Square(13));
        offer.traderAmount = c.money;
        EXPECT_EQ(Strong().ChooseTradeeAction(rival, strong, offer), c.answer)
            << c.money << (c.withDeed ? " and a deed" : "");
    }
    // Asked for money it cannot spare, it refuses a gift of deeds too.
    aqar::OnMakeOfferValidatedEventData ask;
    ask.exchangedSquares = {Square(13)};
    ask.tradeeAmount = 480;
    EXPECT_EQ(Strong().ChooseTradeeAction(rival, strong, ask), aqar::TradeeOption::REFUSE_OFFER);
}

// It offers money for the deed that completes its group, what the holder's valuation asks.
TEST_F(StrongDecisions, PlansTheTradeThatCompletesAGroup) {
    Give(strong, 9);
    Give(strong, 10);
    Give(seat[2], 11);  // a standard computer: it refuses every offer
    strong->balance = 900;
    auto* planner = strong->gameObject()->GetComponent<aqar::StrongStrategy>();
    aqar::StrongStrategy::Offer offer;
    EXPECT_FALSE(planner->PlanOffer(aqar::TableView::Of(strong), offer));
    seat[2]->isComputer = false;  // a person answers for themselves
    ASSERT_TRUE(planner->PlanOffer(aqar::TableView::Of(strong), offer));
    EXPECT_EQ(offer.partner.Get(), seat[2]);
    EXPECT_EQ(offer.take, std::vector<aqar::SquareBehavior*>{Square(11)});
    // The offer is one a strong tradee holding the deed would take.
    aqar::OnMakeOfferValidatedEventData asked;
    asked.exchangedSquares = offer.take;
    asked.traderAmount = offer.pay;
    seat[2]->gameObject()->AddComponent<aqar::StrongStrategy>();
    EXPECT_EQ(ComputerStrategy::For(seat[2]).ChooseTradeeAction(strong, seat[2], asked),
              aqar::TradeeOption::ACCEPT_OFFER);
    asked.traderAmount = offer.pay / 2;
    EXPECT_EQ(ComputerStrategy::For(seat[2]).ChooseTradeeAction(strong, seat[2], asked),
              aqar::TradeeOption::REFUSE_OFFER);
}

}  // namespace
