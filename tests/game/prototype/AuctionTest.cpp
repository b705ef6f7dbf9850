/*
 * Checks the prototype's auctions by clicking the buttons of its panels and letting time pass. An
 * owner puts a deed up in its own turn, bids raise the price and restart a ten-second countdown,
 * and the money and deed move when it runs out. The same auction then serves a player who has
 * lost, selling that player's deeds one after another for the bank. Results are read from the
 * panel texts, the log, the balances and the deeds' owners.
 */
#include "PrototypeFixture.h"

using namespace prototest;
using PrototypeAuction = PrototypeTest;

namespace {
// Starts from a running auction whose seller is seat 0 and whose deed is Blue Hill.
class PrototypeAuctionOfOwnDeed : public PrototypeTest {
  protected:
    // Player 1 puts Blue Hill up from its own panel row.
    void StartAuction() {
        Load();
        players->currentPlayerIndex = 0;
        Give(0, "Blue Hill");
        // A frame passes between giving the deed and looking for its row, so that the panel can
        // show it.
        Frames(1);
        Click(Hud(0).RowFor("Blue Hill")->auction);
        ASSERT_TRUE(auction->isAuctionRunning);
        ASSERT_FALSE(auction->isReturning);
    }
};
}  // namespace

TEST_F(PrototypeAuctionOfOwnDeed, BidsRiseByAHundredAndEachRestartsTheTenSeconds) {
    StartAuction();
    EXPECT_EQ(auction->nameText->text, "Blue Hill");
    EXPECT_EQ(auction->priceText->text, "0");
    EXPECT_EQ(auction->bidderText->text, "None");
    ClickBid(1);
    EXPECT_EQ(auction->price, 100);
    EXPECT_EQ(auction->priceText->text, "100");
    EXPECT_EQ(auction->bidderText->text, "Player 2");
    Seconds(6);
    ClickBid(1);  // the same bidder again
    EXPECT_EQ(auction->price, 200);
    // The last bid was 6.5 s ago, so 3.5 s remain and the counter shows 3, the fraction dropped.
    // Another 3.6 s makes 10.1 s and ends the sale.
    Seconds(6.5f);
    EXPECT_TRUE(auction->isAuctionRunning) << "12.5 s after the first bid, 6.5 after the last";
    EXPECT_EQ(auction->counterText->text, "3");
    Seconds(3.6f);
    EXPECT_FALSE(auction->isAuctionRunning);
    EXPECT_EQ(auction->counterText->text, "SOLD!");
    EXPECT_EQ(P("Blue Hill")->owner, "Player 2");
    // Bids are not charged as they are made: seat 1 bid 100 and then 200 but pays just the final
    // 200.
    EXPECT_EQ(U(1).balance, Unit::kStartBalance - 200);
    EXPECT_EQ(U(0).balance, Unit::kStartBalance + 200) << "the seller is paid";
    Frames(1);
    EXPECT_EQ(Hud(0).RowFor("Blue Hill"), nullptr);
    EXPECT_NE(Hud(1).RowFor("Blue Hill"), nullptr);
}

TEST_F(PrototypeAuctionOfOwnDeed, WithoutBidsItIsSoldBackToTheSeller) {
    StartAuction();
    engine::LogCapture log;
    // 7.5 s remain, shown as 7. The next waits bring the total to 9.9 s, still running, and then
    // to 10.1 s, sold.
    Seconds(2.5f);
    EXPECT_EQ(auction->counterText->text, "7") << "whole seconds left";
    Seconds(7.4f);
    EXPECT_TRUE(auction->isAuctionRunning) << "not before ten seconds have passed";
    Seconds(0.2f);
    EXPECT_FALSE(auction->isAuctionRunning);
    EXPECT_EQ(auction->counterText->text, "SOLD!");
    EXPECT_TRUE(log.Contains("Couldn't sell this property, returning to seller"));
    EXPECT_EQ(P("Blue Hill")->owner, "Player 1");
    // The seller gets the deed back without paying for it or earning from it.
    EXPECT_EQ(U(0).balance, Unit::kStartBalance);
    ClickBid(1);
    EXPECT_TRUE(log.Contains("No Auction is runnig now")) << "a bid after the sale";
    EXPECT_EQ(auction->price, 0);
}

TEST_F(PrototypeAuctionOfOwnDeed, BidRefusals) {
    StartAuction();
    engine::LogCapture log;
    ClickBid(0);
    EXPECT_TRUE(log.Contains("Cannot bid on your own item"));
    // The first bid would make the price 100, so 99 is too little and 100 is enough. This is
    // looser than a purchase in the main game, which needs more than the price.
    U(2).balance = 99;
    ClickBid(2);
    EXPECT_TRUE(log.Contains("You don't have enough balance to bid"));
    U(2).balance = 100;
    ClickBid(2);
    EXPECT_EQ(auction->price, 100) << "a balance equal to the new price may bid";
    // The next price is 200, so 199 is refused, and the price and leading bidder stay as they
    // were.
    U(3).balance = 199;
    ClickBid(3);
    EXPECT_EQ(auction->price, 100);
    EXPECT_EQ(auction->bidderText->text, "Player 3");
    // The bidder's 100 is taken now, when the countdown ends.
    Seconds(10.1f);
    EXPECT_EQ(U(2).balance, 0) << "the winning bid took all of it";
}

TEST_F(PrototypeAuctionOfOwnDeed, ASecondAuctionWaitsForTheFirstToEnd) {
    StartAuction();
    Give(0, "Blue Bay");
    ClickBid(1);
    Frames(1);
    engine::LogCapture log;
    // Refused because an auction is running, although the deed and the turn are right. The same
    // click works once the first sale is over.
    Click(Hud(0).RowFor("Blue Bay")->auction);
    EXPECT_TRUE(log.Contains("An auction is already running"));
    EXPECT_EQ(auction->item, P("Blue Hill"));
    EXPECT_EQ(auction->price, 100) << "the bid in progress stands";
    Seconds(10.1f);
    EXPECT_EQ(P("Blue Hill")->owner, "Player 2");
    Click(Hud(0).RowFor("Blue Bay")->auction);
    EXPECT_EQ(auction->item, P("Blue Bay"));
}

TEST_F(PrototypeAuction, OnlyTheOwnerCanPutADeedUp) {
    Load();
    Give(1, "Red Road");
    Frames(1);
    // Ownership is checked against the player whose turn it is, not against the panel that was
    // clicked. The same row is therefore refused in seat 0's turn and accepted in seat 1's.
    players->currentPlayerIndex = 0;
    engine::LogCapture log;
    Click(Hud(1).RowFor("Red Road")->auction);  // seat 1's row, seat 0's turn
    EXPECT_TRUE(log.Contains("Cannot auction a property that is not yours"));
    EXPECT_FALSE(auction->isAuctionRunning);
    players->currentPlayerIndex = 1;
    Click(Hud(1).RowFor("Red Road")->auction);
    EXPECT_TRUE(auction->isAuctionRunning);
}

TEST_F(PrototypeAuction, BeforeAnyAuctionThePanelShowsNone) {
    Load();
    EXPECT_EQ(auction->nameText->text, "None");
    EXPECT_EQ(auction->priceText->text, "0");
    EXPECT_EQ(auction->bidderText->text, "None");
    engine::LogCapture log;
    ClickBid(0);
    EXPECT_TRUE(log.Contains("No Auction is runnig now"));
}

TEST_F(PrototypeAuctionOfOwnDeed, ABuyerLeftAtZeroLosesAndTheirDeedsGoBackToTheBankOneByOne) {
    StartAuction();
    // Red Road is given before Blue Hill is won, which sets the order in which the two are sold
    // later.
    Give(2, "Red Road");
    U(2).balance = 100;
    ClickBid(2);
    Seconds(10.1f);
    ASSERT_EQ(P("Blue Hill")->owner, "Player 3");
    ASSERT_EQ(U(2).balance, 0);
    // The sale leaves the balance at 0; the loss and the first return auction show after the next
    // frame.
    Frames(1);
    EXPECT_TRUE(U(2).didLose);
    EXPECT_EQ(game->state, GameState::RELEASE);
    EXPECT_TRUE(auction->isAuctionRunning);
    EXPECT_TRUE(auction->isReturning);
    EXPECT_EQ(auction->item, P("Red Road")) << "the deed held longest goes first";

    // The click would normally advance the game, so an unchanged seat shows that play waits for
    // the return sales.
    const int seatBefore = players->currentPlayerIndex;
    Click("RollButton");
    EXPECT_EQ(players->currentPlayerIndex, seatBefore) << "no roll while the deeds are sold";
    ClickBid(1);
    Seconds(10.1f);
    EXPECT_EQ(P("Red Road")->owner, "Player 2");
    EXPECT_EQ(U(2).balance, 0) << "the bank is paid, not the loser";
    EXPECT_EQ(auction->item, P("Blue Hill"));
    // Nobody bids on Blue Hill. An ordinary auction would give it back to the seller, but this one
    // leaves it unowned, free to be bought again.
    Seconds(10.1f);
    EXPECT_FALSE(P("Blue Hill")->isOwned);
    // With the last deed gone, one more frame returns the game to rolling.
    Frames(1);
    EXPECT_TRUE(U(2).properties.empty());
    EXPECT_EQ(game->state, GameState::ROLL_DICE);
    EXPECT_FALSE(auction->isAuctionRunning);
}
