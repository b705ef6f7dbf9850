/*
 * Drives players into bankruptcy on the loaded board and checks where the estate goes. Some tests
 * cause the debt, by a charge or by landing on a rent, and others raise OnBankruptcy by hand; the
 * results are read from the deeds, the balances, the active players and the recorded events.
 * Without a creditor the deeds go back to the bank cleared, while a creditor takes them as they
 * are, together with the remaining money. A lone survivor is declared the winner; otherwise play
 * passes to the next active seat.
 */
#include "game/scenes/MainSceneFixture.h"

using namespace scenetest;
namespace C = aqar::Channels;
using aqar::Addon;

using Bankruptcy = MainSceneTest;

TEST_F(Bankruptcy, BankruptToTheBankLeavesAWinnerAndNoFurtherTurn) {
    Load(std::vector<bool>{false, true});
    Give(seat[0], 9);
    Give(seat[0], 10);
    Square(9)->MortgageProperty();
    Deed(10)->addon = Addon::GARAGE;  // worth 25 + 60: far below the card's demand
    seat[0]->ChangeBalance(10);
    // Counted before the charge, so the check at the end shows that the win opened no further
    // turn.
    int turnsBefore = Count(C::OnEndTurn);

    Raise(C::OnChangePlayerBalance, seat[0], aqar::Payload::Of<int>(-500));  // a court card

    ASSERT_EQ(Count(C::OnBankruptcy), 1);
    for (int n : {9, 10}) {
        EXPECT_FALSE(Deed(n)->isOwned) << n;
        EXPECT_EQ(Deed(n)->owner, "") << n;
        EXPECT_FALSE(Deed(n)->isMortgaged) << n;
        EXPECT_EQ(Deed(n)->addon, Addon::NONE) << n;
        EXPECT_FALSE(static_cast<bool>(Square(n)->flag)) << n;
    }
    EXPECT_TRUE(seat[0]->isDead);
    EXPECT_EQ(seat[0]->balance, 0);
    EXPECT_EQ(*On(C::OnBalanceChanged).back().data.As<int>(), 0);
    ASSERT_EQ(Count(C::OnDeclareWinner), 1);
    EXPECT_EQ(On(C::OnDeclareWinner)[0].sender, seat[1]->playerName);
    EXPECT_EQ(Count(C::OnEndTurn), turnsBefore);
    EXPECT_EQ(players->activePlayers, (std::vector<aqar::PlayerBehavior*>{seat[1]}));
}

// Seat 2 lands on seat 0's deed with a rent above everything it owns.
// People's seats, so the HUD waits and the script alone plays the turns.
TEST_F(Bankruptcy, BankruptToACreditorHandsOverSquaresAndMoney) {
    Load(std::vector<bool>{false, false, false});
    Give(seat[0], 28);
    Deed(28)->rent = 200;
    for (int n : {20, 21, 23}) Give(seat[2], n);
    Square(20)->MortgageProperty();
    Deed(21)->addon = Addon::GARAGE;
    // Two turn ends bring play from seat 0 to seat 2, the seat that has to land on the rent.
    EndTurn();
    EndTurn();
    seat[2]->ChangeBalance(35);
    MoveCurrentTo(28);

    ASSERT_EQ(Count(C::OnBankruptcy), 1);
    // The creditor gets the 35 that was left, not the 200 that was owed.
    EXPECT_EQ(seat[0]->balance, 1200 + 35);
    for (int n : {20, 21, 23}) {
        EXPECT_EQ(Deed(n)->owner, seat[0]->playerName) << n;
        EXPECT_TRUE(static_cast<bool>(Square(n)->flag)) << n;
    }
    EXPECT_TRUE(Deed(20)->isMortgaged) << "a mortgage travels with the deed";
    EXPECT_EQ(Deed(21)->addon, Addon::GARAGE) << "and so does the rung";
    EXPECT_TRUE(seat[2]->isDead);
    EXPECT_EQ(seat[2]->balance, 0);
    EXPECT_EQ(players->activePlayers, (std::vector<aqar::PlayerBehavior*>{seat[0], seat[1]}));
    // Seat 2 was the last in order, so the turn wraps round to seat 0.
    EXPECT_EQ(Current(), seat[0]);
    auto* turn = Last<aqar::OnEndTurnEventData>(C::OnEndTurn);
    EXPECT_TRUE(turn->isBankrupt);
    EXPECT_EQ(turn->bankruptPlayer, seat[2]);
    EXPECT_EQ(Count(C::OnDeclareWinner), 0);
}

TEST_F(Bankruptcy, RentDebtBeyondAssetsWithOneRivalLeftDeclaresTheCreditor) {
    Load(std::vector<bool>{false, true});
    Give(seat[1], 5);
    seat[0]->ChangeBalance(20);  // the base rent of 20 is not below the balance
    MoveCurrentTo(5);
    ASSERT_EQ(Count(C::OnBankruptcy), 1);
    // Seat 0 has 20 and owes 20. Paying would leave nothing, and that already counts as bankrupt,
    // so the creditor ends with 1200 + 20.
    EXPECT_EQ(seat[1]->balance, 1220);
    ASSERT_EQ(Count(C::OnDeclareWinner), 1);
    EXPECT_EQ(On(C::OnDeclareWinner)[0].sender, seat[1]->playerName);
}

TEST_F(Bankruptcy, EstateIsSettledOnceEvenIfAnnouncedTwice) {
    Load(std::vector<bool>{false, true, true});
    auto d = std::make_shared<aqar::OnBankruptcyEventData>();
    d->bankruptPlayer = seat[0];
    d->benificaryName = seat[1]->playerName;
    seat[0]->ChangeBalance(50);
    Raise(C::OnBankruptcy, board, aqar::Payload::Share(d));
    Raise(C::OnBankruptcy, board, aqar::Payload::Share(d));
    // 1200 + 50, paid once; settling the second announcement as well would show up here or in the
    // player count.
    EXPECT_EQ(seat[1]->balance, 1250);
    EXPECT_EQ(players->activePlayers.size(), 2u);
    EXPECT_EQ(Current(), seat[1]);
}

TEST_F(Bankruptcy, UnknownCreditorLeavesTheEstateToTheBank) {
    // Set up before the event is raised, so that it catches the message checked at the end.
    engine::LogCapture log;
    Load(std::vector<bool>{false, true, true});
    Give(seat[0], 1);
    auto d = std::make_shared<aqar::OnBankruptcyEventData>();
    d->bankruptPlayer = seat[0];
    // No seat has this name, so the estate is handled as if no creditor had been given.
    d->benificaryName = "nobody";
    d->playerSquares = {Square(1)};
    Raise(C::OnBankruptcy, board, aqar::Payload::Share(d));
    EXPECT_FALSE(Deed(1)->isOwned);
    EXPECT_TRUE(seat[0]->isDead);
    EXPECT_EQ(Current(), seat[1]);
    EXPECT_TRUE(log.Contains("goes to the bank"));
}
