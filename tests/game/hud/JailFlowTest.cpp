/*
 * Drives turns that begin with a player in prison and checks the channel journal, the cards on
 * screen, balances and board squares. A person gets a card and must press a button on it, while a
 * computer decides by itself with its dice already tumbling. Paying, rolling a double or spending
 * a jail card ends the stay, and a roll without a double keeps it. Order matters in the setup: the
 * player is put on the prisoner list first, and the jail options come when that player's turn next
 * opens.
 */
#include "game/hud/HudFixture.h"

#include <algorithm>

#include "game/hud/BankruptcyCard.h"
#include "game/hud/JailOptions.h"
#include "game/hud/JailUI.h"
#include "game/hud/UseJailCardUI.h"

using namespace hudtest;
namespace C = aqar::Channels;

namespace {
// Matches by pointer identity, so it tells apart two seats even if their players hold equal
// values.
bool InPrison(const aqar::Players* players, const aqar::PlayerBehavior* p) {
    return std::find(players->prisoners.begin(), players->prisoners.end(), p) !=
           players->prisoners.end();
}
}  // namespace

class JailFlowTest : public HudTest {
  protected:
    // Two people; seat 0 is sent to prison and its next turn opens with the jail options.
    void OpenPersonPrisonerTurn(int balance) {
        // With two seats, the first OnEndTurn passes play to seat 1, seat 0 is jailed while
        // waiting, and the second brings its turn round with the jail options. Jailing it during
        // its own open turn would leave that turn's ordinary roll in place. The helper must return
        // void, because a failing ASSERT_NE leaves it with a bare return.
        Load({false, false});
        gm->OnEndTurn();
        players->OnJail(seat[0]);
        seat[0]->balance = balance;
        gm->OnEndTurn();
        options = Card<aqar::JailOptions>();
        ASSERT_NE(options, nullptr);
    }
    aqar::JailOptions* options = nullptr;
};

using JailFlow = JailFlowTest;

TEST_F(JailFlow, PersonPrisonerChoosesOnTheCardNotByThePlainRoll) {
    OpenPersonPrisonerTurn(1200);
    EXPECT_EQ(Sequence({C::OnEndTurn, C::OnJailOptions}).back(), "OnJailOptions");
    EXPECT_FALSE(Shown(RollButton())) << "the plain roll would move a prisoner out of prison";
    EXPECT_TRUE(TurnButtonsHidden());
    EXPECT_EQ(options->prisoner, seat[0]);
}

TEST_F(JailFlow, BailOfExactlyTheBalanceIsRefusedAndTheCardStays) {
    // Bail is 50 and must be less than the balance, so 50 is refused here, while the 51 used in
    // the next test is accepted and leaves 1.
    OpenPersonPrisonerTurn(50);
    ButtonNamed(options, "Pay")->Press();
    EXPECT_EQ(*Last<std::string>(C::OnAlert), "ليس لديك رصيد كافي");
    EXPECT_EQ(Count(C::OnLeaveJail), 0);
    // A closed card goes at the end of a frame, so one frame must pass before its survival means
    // anything.
    RunFrames(1);
    EXPECT_EQ(Card<aqar::JailOptions>(), options);
    ButtonNamed(options, "Roll")->Press();  // rolling is still open
    EXPECT_EQ(Count(C::OnRollDice), 1);
}

TEST_F(JailFlow, PaidBailReleasesAndGivesTheTurnButtons) {
    OpenPersonPrisonerTurn(51);
    ButtonNamed(options, "Pay")->Press();
    EXPECT_EQ(seat[0]->balance, 1);
    EXPECT_FALSE(InPrison(players, seat[0]));
    EXPECT_TRUE(TurnButtonsShown());
    RunFrames(1);
    EXPECT_EQ(Card<aqar::JailOptions>(), nullptr);
}

TEST_F(JailFlow, RollWithoutADoubleCompletesAndKeepsThePrisoner) {
    OpenPersonPrisonerTurn(1200);
    ButtonNamed(options, "Roll")->Press();
    EXPECT_FALSE(Shown(options)) << "hidden while the dice roll";
    // Passes when OnRollDice was raised with a payload of false; a null record or a true one
    // fails. False marks the roll that must not move the token by itself.
    EXPECT_FALSE(Last<bool>(C::OnRollDice) == nullptr || *Last<bool>(C::OnRollDice));
    RunSeconds(1);
    EXPECT_EQ(Card<aqar::JailOptions>(), options) << "still listening for the dice";
    // Marking after the press leaves the roll request out of the comparison, so what follows comes
    // from the settled dice alone.
    std::size_t mark = journal.size();
    Settle(1, 2);
    // OnLeaveJail and OnPlayerLanded are in the filter although not expected: their absence from
    // the result proves that neither was raised.
    EXPECT_EQ(SequenceSince(mark, {C::OnDiceRolled, C::OnLeaveJail, C::OnPlayerLanded}),
              (std::vector<std::string>{"OnDiceRolled"}));
    EXPECT_TRUE(TurnButtonsShown());
    EXPECT_TRUE(InPrison(players, seat[0]));
    // Leaves time for a wrongly started move to show before the square is checked.
    RunSeconds(2);
    EXPECT_EQ(seat[0]->currentSquare, 0);
    EXPECT_EQ(Card<aqar::JailOptions>(), nullptr);
}

TEST_F(JailFlow, DoubleReleasesAndTheLandingNotTheCardGivesTheTurnBack) {
    OpenPersonPrisonerTurn(1200);
    ButtonNamed(options, "Roll")->Press();
    RunFrames(1);
    std::size_t mark = journal.size();
    Settle(2, 2);
    EXPECT_EQ(SequenceSince(mark, {C::OnDiceRolled, C::OnLeaveJail}),
              (std::vector<std::string>{"OnDiceRolled", "OnLeaveJail"}));
    EXPECT_FALSE(InPrison(players, seat[0]));
    EXPECT_TRUE(TurnButtonsHidden()) << "no end turn while the token is on its way";
    // The argument is the landing count before the roll, which is 0 here because nobody has moved
    // yet. The double then carries the token from square 0 to 0 + 2 + 2 = 4.
    WaitForLanding(0);
    EXPECT_EQ(seat[0]->currentSquare, 4);
    EXPECT_TRUE(TurnButtonsHidden()) << "the gas station's for-sale card is up";
}

using ComputerJailFlow = HudTest;

TEST_F(ComputerJailFlow, ComputerPrisonerThatPaysMovesByItsOwnRollAndNobodyElseIs) {
    Load({true, false});
    // Seat 0 is jailed while its first turn is already under way, so that roll still moves it and
    // the prison rules first apply on its next turn.
    players->OnJail(seat[0]);
    Settle(1, 2);  // the first turn's roll; the token moves to square 3 and buys
    WaitForLanding(0);
    // Outlasts the three-second buy animation, after which the computer hands the turn on.
    RunSeconds(3.5f);
    ASSERT_EQ(Current(), seat[1]);
    std::size_t mark = journal.size();
    gm->OnEndTurn();  // the person passes; the prisoner's turn opens with its roll tumbling
    // OnEndTurnClicked is listed so that its absence is checked: paying bail must not end the
    // computer's turn while its dice are still in the air.
    EXPECT_EQ(SequenceSince(mark, {C::OnEndTurn, C::OnDiceStartedRolling, C::OnJailOptions,
                                   C::OnLeaveJail, C::OnEndTurnClicked}),
              (std::vector<std::string>{"OnEndTurn", "OnDiceStartedRolling", "OnJailOptions",
                                        "OnLeaveJail"}));
    EXPECT_EQ(Current(), seat[0]) << "the turn is not handed on while its roll is in flight";
    // The start balance less 100 for square 3 and 50 for bail, which makes 1050.
    EXPECT_EQ(seat[0]->balance, 1200 - 100 - 50);
    // One landing is already on record from the first turn, so waiting from 0 would return before
    // the new move has finished. That move is 1 + 3, from square 3 to 7.
    int landings = Count(C::OnPlayerLanded);
    Settle(1, 3);
    WaitForLanding(landings);
    EXPECT_EQ(seat[0]->currentSquare, 7) << "the released prisoner moves by its own roll";
    EXPECT_EQ(seat[1]->currentSquare, 0);
    RunSeconds(3.5f);
    EXPECT_EQ(Current(), seat[1]);
    EXPECT_EQ(seat[1]->currentSquare, 0);
    EXPECT_TRUE(Shown(RollButton()));
}

TEST_F(ComputerJailFlow, ComputerPrisonerThatRollsTurnsItsTurnRollIntoAJailRoll) {
    struct Case {
        int a, b;
        bool released;
    };
    for (Case c : {Case{1, 2, false}, Case{3, 3, true}}) {
        SCOPED_TRACE(c.a * 10 + c.b);
        // Each case needs a new game, so the fixture is torn down and rebuilt by hand inside the
        // loop, and the journal is cleared so that counts begin at zero.
        TearDown();
        SetUp();
        journal.clear();
        Load({false, true});
        gm->OnEndTurn();
        ASSERT_EQ(Current(), seat[1]);
        // Back to a fresh prisoner's turn: the first roll is settled out of the way.
        players->OnJail(seat[1]);
        seat[1]->balance = 50;  // cannot pay: rolls
        Settle(6, 5);
        WaitForLanding(0);
        ASSERT_TRUE(engine::HeadlessLoop::RunUntil([&] { return Current() == seat[0]; }, 600));
        gm->OnEndTurn();
        ASSERT_NE(Card<aqar::JailOptions>(), nullptr);
        // The count runs from the cleared journal, so seat 1's two turns together leave a single
        // OnRollDice.
        EXPECT_EQ(Count(C::OnRollDice), 1);
        EXPECT_FALSE(dice->isMove) << "the tumbling roll no longer moves";
        // The square and the landing count are read before the jail roll settles, so the checks
        // below measure that roll alone.
        int at = seat[1]->currentSquare;
        int landings = Count(C::OnPlayerLanded);
        RunFrames(1);
        Settle(c.a, c.b);
        EXPECT_EQ(InPrison(players, seat[1]), !c.released);
        if (!c.released) {
            EXPECT_EQ(Current(), seat[0]) << "no double: the turn ends at once";
            EXPECT_EQ(seat[1]->currentSquare, at);
            continue;
        }
        EXPECT_EQ(Current(), seat[1]) << "a double: the turn ends after the landing";
        WaitForLanding(landings);
        // The board wraps at 32 squares: a double three from square 30, for example, would end on
        // (30 + 6) % 32 = 4.
        EXPECT_EQ(seat[1]->currentSquare, (at + 6) % 32);
        EXPECT_TRUE(engine::HeadlessLoop::RunUntil([&] { return Current() == seat[0]; }, 600));
        EXPECT_EQ(seat[0]->currentSquare, 0);
    }
}

TEST_F(ComputerJailFlow, ComputerSentToPrisonByACardEndsItsTurnAfterTheJailNotice) {
    Load({true, false});
    Settle(1, 5);  // COURT: JAIL
    WaitForLanding(0);
    // The chance card shows for two seconds before its action runs, so the teleport has begun by
    // now but the slide has not ended.
    RunSeconds(2.1f);
    ASSERT_EQ(Count(C::OnTeleport), 1);
    EXPECT_EQ(Count(C::OnEndTurnClicked), 0) << "not while the token slides to the prison";
    ASSERT_TRUE(engine::HeadlessLoop::RunUntil([&] { return Count(C::OnJail) > 0; }, 600));
    EXPECT_NE(Card<aqar::JailUI>(), nullptr);
    EXPECT_EQ(Current(), seat[0]);
    RunSeconds(2.1f);
    // No mark is used, so this covers the whole game so far and also proves that each of the four
    // was raised once.
    EXPECT_EQ(Sequence({C::OnTeleport, C::OnJail, C::OnShowTurnButtons, C::OnEndTurnClicked}),
              (std::vector<std::string>{"OnTeleport", "OnJail", "OnShowTurnButtons",
                                        "OnEndTurnClicked"}));
    EXPECT_EQ(Current(), seat[1]);
    EXPECT_EQ(seat[0]->currentSquare, 24);
    EXPECT_TRUE(InPrison(players, seat[0]));
}

TEST_F(ComputerJailFlow, PrisonersJailOptionsWaitForTheTurnBehindABankruptcyCard) {
    Load({false, false, true});
    gm->OnEndTurn();  // seat 1's turn
    players->OnJail(seat[2]);
    // Gives seat 1 a rent to pay on square 3, which its balance of 10 cannot cover.
    Square(3)->ChangeOwner(seat[0]);
    seat[1]->balance = 10;
    std::size_t mark = journal.size();
    RollAndLand(1, 2);  // seat 1 cannot pay and goes bankrupt; seat 2 is next
    ASSERT_EQ(Count(C::OnBankruptcy), 1);
    ASSERT_NE(Card<aqar::BankruptcyCard>(), nullptr);
    EXPECT_EQ(Card<aqar::JailOptions>(), nullptr) << "held until the prisoner's turn opens";
    RunSeconds(3.1f);
    // The first OnDiceStartedRolling is seat 1's own roll and the second is the prisoner's, once
    // the three-second bankruptcy card has closed. Without a bankruptcy the prisoner's dice start
    // before OnJailOptions; here the event comes first and its card waits.
    EXPECT_EQ(SequenceSince(
                  mark, {C::OnEndTurn, C::OnJailOptions, C::OnDiceStartedRolling, C::OnLeaveJail}),
              (std::vector<std::string>{"OnDiceStartedRolling", "OnEndTurn", "OnJailOptions",
                                        "OnDiceStartedRolling", "OnLeaveJail"}));
    EXPECT_TRUE(hud->playerHUDs[2]->isActive());
}

// A spent jail card is announced for two seconds beside an ordinary turn: it blocks nothing and
// asks for nothing, and the person's roll stays offered.
TEST_F(JailFlow, SpentJailCardIsNoticedForTwoSecondsWhileTheTurnGoesOn) {
    // The shared opening helper does not fit here, since it asserts that the options card appears
    // and a held jail card prevents that.
    Load({false, false});
    gm->OnEndTurn();
    players->OnJail(seat[0]);
    players->OnGiveJailCard(seat[0]);
    gm->OnEndTurn();
    ASSERT_EQ(Count(C::OnUseJailCard), 1);
    EXPECT_EQ(Count(C::OnJailOptions), 0);
    EXPECT_FALSE(InPrison(players, seat[0]));
    EXPECT_NE(Card<aqar::UseJailCardUI>(), nullptr);
    EXPECT_FALSE(static_cast<bool>(hud->currentCard)) << "the notice holds no queue";
    EXPECT_TRUE(Shown(RollButton()));
    // The checks at 1.9 and 2.1 seconds bracket the two-second notice.
    RunSeconds(1.9f);
    EXPECT_NE(Card<aqar::UseJailCardUI>(), nullptr);
    RunSeconds(0.2f);
    EXPECT_EQ(Card<aqar::UseJailCardUI>(), nullptr);
    RollAndLand(1, 2);
    EXPECT_EQ(seat[0]->currentSquare, 3) << "an ordinary move by the plain roll";
}
