/*
 * Covers what happens when a token comes to rest: lap pay, rent, club fees, losing, the auction of
 * a loser's deeds and the end of the game. Many tests set a unit's square and balance by hand and
 * call HandleProperty, which skips the walk; others roll so that the whole turn runs. Payments can
 * be read straight after the call, while the tests run a frame before they look at lost marks,
 * panels or the winner. Auctions need simulated seconds to close.
 */
#include "PrototypeFixture.h"

using namespace prototest;
using aqar::SqaureType;
using PrototypeLanding = PrototypeTest;

namespace {
// The steps are the total walked and the rounds are the laps already paid for. Leaving out the
// last field makes it false.
struct LapCase {
    const char* what;
    int steps, rounds, expectedRounds, expectedPay;
    bool lost;
};
}  // namespace

TEST_F(PrototypeLanding, LapPayIsGivenOncePerLandingForEachNewMultipleOfTheBoard) {
    Load();
    // Landing here moves no money of its own, so a change in the balance can only be lap pay.
    const int luck = SquareOf(SqaureType::LUCK_CARD);
    const LapCase cases[] = {
        {"short of a lap", 15, 0, 0, 0},
        {"first lap reached", 16, 0, 1, 100},
        {"lap already paid", 20, 1, 1, 0},
        {"two laps behind: one at a time", 40, 0, 1, 100},
        {"a losing player is not paid", 16, 0, 0, 0, true},
    };
    for (const LapCase& c : cases) {
        // Each field is set again for every case because the same unit is reused and the previous
        // landing changed it.
        Unit& unit = U(0);
        unit.sqaureNumber = luck;
        unit.steps = c.steps;
        unit.rounds = c.rounds;
        unit.balance = 500;
        unit.didLose = c.lost;
        game->HandleProperty(unit);
        EXPECT_EQ(unit.rounds, c.expectedRounds) << c.what;
        // With 16 squares, 20 steps and one paid round owe nothing, since 20 / 16 is 1. At 40
        // steps and no paid round two laps are due, yet one landing pays 100 and raises the rounds
        // by one.
        EXPECT_EQ(unit.balance, 500 + c.expectedPay) << c.what;
    }
}

TEST_F(PrototypeLanding, ARollPastTheStartPaysTheLapOnce) {
    Load();
    // From square 15 even a one reaches 16 steps, so the roll completes the lap whatever the die
    // shows.
    PlaceOn(0, 15);
    U(0).steps = 15;
    NextToRoll(0);
    const int before = U(0).balance;
    RollAndLand();
    EXPECT_EQ(U(0).rounds, 1);
    EXPECT_EQ(U(0).balance, before + game->startMoney);
    // Idle frames after the landing must not pay the lap again.
    Frames(5);
    EXPECT_EQ(U(0).balance, before + game->startMoney);
}

TEST_F(PrototypeLanding, RentGoesFromTheLanderToTheOwnerWithoutABalanceTest) {
    Load();
    Give(1, "Blue Bay");
    const int rent = P("Blue Bay")->rent;
    engine::LogCapture log;
    for (int balance : {500, 10}) {
        U(0).balance = balance;
        // Read anew in each pass, because the owner already holds the rent from the pass before.
        const int owner = U(1).balance;
        U(0).sqaureNumber = SquareOf("Blue Bay");
        game->HandleProperty(U(0));
        EXPECT_EQ(U(0).balance, balance - rent);
        EXPECT_EQ(U(1).balance, owner + rent);
    }
    EXPECT_TRUE(log.Contains("player: Player 1 landed on property: Blue Bay"));
    EXPECT_EQ(log.Count("player: Player 1 is taking rent: " + std::to_string(rent)), 2);

    const int owner = U(1).balance;
    U(1).sqaureNumber = SquareOf("Blue Bay");
    game->HandleProperty(U(1));
    EXPECT_EQ(U(1).balance, owner);
    EXPECT_TRUE(log.Contains("I Player 2 already own this property"));

    // An unowned deed's owner "" differs from every name, yet nobody is there to be paid.
    log.Clear();
    U(2).sqaureNumber = SquareOf("Red Road");
    game->HandleProperty(U(2));
    EXPECT_EQ(U(2).balance, Unit::kStartBalance);
    EXPECT_TRUE(log.Contains("player: Player 3 landed on property: Red Road"));
    // The log was emptied before this landing; otherwise the messages of the earlier landings
    // would make these two checks fail.
    EXPECT_FALSE(log.Contains("is taking rent"));
    EXPECT_FALSE(log.Contains("already own this property"));
}

TEST_F(PrototypeLanding, RentBelowZeroLosesAndTheDeedsAreAuctionedOneByOne) {
    Load();
    Give(1, "Blue Bay");
    Give(0, "Violet Lane");
    Give(0, "Red Road");
    // Joining requires and deducts the fee, so it comes before the balance is cut to 5.
    board->FirstClub()->BuyMembership(U(0));
    ASSERT_TRUE(board->FirstClub()->IsClubMemeber(U(0)));
    U(0).balance = 5;
    // One square short of the target, so that a roll of one lands on it. The ASSERT after the roll
    // stops the test if the seed gives another number.
    PlaceOn(0, SquareOf("Blue Bay") - 1);
    NextToRoll(0);
    engine::LogCapture log;
    RollAndLand(/*a one*/ 11);
    ASSERT_EQ(U(0).sqaureNumber, SquareOf("Blue Bay"));
    EXPECT_LT(U(0).balance, 0);
    EXPECT_EQ(game->state, GameState::RELEASE);
    EXPECT_FALSE(board->FirstClub()->IsClubMemeber(U(0)));
    EXPECT_TRUE(auction->isAuctionRunning);
    EXPECT_TRUE(auction->isReturning);
    EXPECT_EQ(auction->item, P("Violet Lane")) << "the first deed acquired goes first";

    Click("RollButton");
    EXPECT_EQ(players->currentPlayerIndex, 0) << "no roll while the deeds are sold";
    Frames(1);
    EXPECT_TRUE(U(0).didLose);
    EXPECT_EQ(Hud(0).balanceText->text, "LOST");

    // Long enough for the auction to run out. Without a bid the deed goes back to the bank, and
    // the next one is put up without another landing.
    Seconds(10.1f);  // no bid
    EXPECT_FALSE(P("Violet Lane")->isOwned);
    EXPECT_TRUE(log.Contains("Couldn't sell this property, returning to the bank"));
    EXPECT_EQ(auction->item, P("Red Road")) << "the next deed goes up straight after";
    EXPECT_TRUE(auction->isReturning);

    ClickBid(2);
    Seconds(10.1f);
    EXPECT_EQ(P("Red Road")->owner, "Player 3");
    EXPECT_TRUE(U(0).properties.empty());
    // The release ends only when the last deed is gone; the frame then returns the game to rolling
    // and clears the loser's rows.
    Frames(1);
    EXPECT_EQ(game->state, GameState::ROLL_DICE);
    EXPECT_TRUE(Hud(0).propertyHUDS.empty());

    RollAndLand();
    EXPECT_EQ(players->currentPlayerIndex, 1) << "the loser is skipped";
}

TEST_F(PrototypeLanding, ALosingPlayersDeedSoldAtAuctionPaysTheBank) {
    Load();
    Give(0, "Cyan Street");
    U(0).balance = -20;
    players->currentPlayerIndex = 0;
    // Entering the release state by hand starts the auction on the next frame without a landing or
    // a rent payment.
    game->state = GameState::RELEASE;
    Frames(1);
    ASSERT_TRUE(auction->isAuctionRunning);
    const int bidder = U(3).balance;
    ClickBid(3);
    ClickBid(1);
    ClickBid(3);
    Seconds(10.1f);
    EXPECT_EQ(P("Cyan Street")->owner, "Player 4");
    // The three bids bring the price to 300, and only the last bidder is charged.
    EXPECT_EQ(U(3).balance, bidder - 300);
    EXPECT_EQ(U(1).balance, Unit::kStartBalance) << "outbid, pays nothing";
    EXPECT_EQ(U(0).balance, -20) << "the bank, not the loser, is paid";
}

TEST_F(PrototypeLanding, ANonMemberPaysTheClubRentEvenToZeroAndLoses) {
    Load();
    aqar::BoardSquare& club = *board->FirstClub();
    // A balance equal to the rent leaves exactly 0, which already counts as lost.
    U(0).balance = club.clubRent;
    U(0).sqaureNumber = club.squareNumber;
    game->HandleProperty(U(0));
    EXPECT_EQ(U(0).balance, 0);
    EXPECT_EQ(game->state, GameState::ROLL_DICE) << "released at once: nothing to auction";
    EXPECT_FALSE(auction->isAuctionRunning);
    Frames(1);
    EXPECT_TRUE(U(0).didLose);

    U(1).balance = 1000;
    club.BuyMembership(U(1));
    ASSERT_EQ(U(1).balance, 1000 - club.clubMembershipCost);
    U(1).sqaureNumber = club.squareNumber;
    game->HandleProperty(U(1));
    EXPECT_EQ(U(1).balance, 1000 - club.clubMembershipCost) << "members pay no rent";
}

TEST_F(PrototypeLanding, ClubMembershipMessages) {
    Load();
    aqar::BoardSquare& club = *board->FirstClub();
    const int cost = club.clubMembershipCost;
    PlaceOn(0, club.squareNumber);
    players->currentPlayerIndex = 0;
    engine::LogCapture log;
    const char* poor = "You don't have enough balance to buy the club membership";
    // The balance must be strictly above the cost: cost, cost - 1 and 0 are all refused, while
    // cost + 1 below succeeds and leaves 1.
    for (int balance : {cost, cost - 1, 0}) {
        U(0).balance = balance;
        Click("BuyButton");
        EXPECT_EQ(U(0).balance, balance);
    }
    EXPECT_EQ(log.Count(poor), 3) << "a balance equal to the cost is not enough";

    U(0).balance = cost + 1;
    Click("BuyButton");
    EXPECT_EQ(U(0).balance, 1);
    EXPECT_TRUE(club.IsClubMemeber(U(0)));
    // Plenty of money makes sure that the refusal comes from the membership and not from the
    // balance.
    U(0).balance = 5000;
    Click("BuyButton");
    EXPECT_TRUE(log.Contains("You are already a member of the club"));
    EXPECT_EQ(U(0).balance, 5000);

    // Players 1 and 2 fill both places, so the third is turned away and keeps the full balance.
    club.BuyMembership(U(1));
    club.BuyMembership(U(2));
    EXPECT_TRUE(log.Contains("Sorry, the club membership is full"));
    EXPECT_FALSE(club.IsClubMemeber(U(2)));
    EXPECT_EQ(U(2).balance, Unit::kStartBalance);
}

TEST_F(PrototypeLanding, TheLastPlayerStandingWinsAndRollsStop) {
    aqar::PrototypeContent content = DefaultContent();
    content.players.resize(2);
    Load(content);
    Give(1, "Blue Bay");
    U(0).balance = 1;
    U(0).sqaureNumber = SquareOf("Blue Bay");
    game->HandleProperty(U(0));
    Frames(1);
    EXPECT_EQ(game->state, GameState::END);
    EXPECT_EQ(players->currentPlayerIndex, 1);
    EXPECT_EQ(Hud(1).balanceText->text, "You WON!");
    EXPECT_EQ(Hud(1).nameText->text, "Player 2");
    EXPECT_EQ(Hud(0).balanceText->text, "LOST");

    // A changed balance would show up in the panel if a refresh still wrote the number over the
    // winner's text.
    U(1).balance += 500;
    Click("RollButton");
    Frames(30);
    EXPECT_EQ(U(1).steps, 0);
    EXPECT_EQ(Hud(1).balanceText->text, "You WON!") << "stays through later refreshes";
}

TEST_F(PrototypeLanding, ALoserWhoIsPaidRentLaterDoesNotKeepTheGameGoing) {
    aqar::PrototypeContent content = DefaultContent();
    content.players.resize(3);
    Load(content);
    Give(2, "Orange Grove");
    U(2).balance = -50;
    U(1).balance = -50;
    Frames(1);
    ASSERT_EQ(players->activePlayers, 1);
    ASSERT_EQ(game->state, GameState::END);

    // A loser's deed still waiting for its auction earns rent.
    game->state = GameState::ROLL_DICE;
    // The lost mark outlasts a positive balance. If players were counted by their money, there
    // would be two active ones here and the game would go on.
    U(2).balance = 100;
    Frames(1);
    EXPECT_TRUE(U(2).didLose);
    EXPECT_EQ(players->activePlayers, 1);
    EXPECT_EQ(game->state, GameState::END);
}
