/*
 * Checks how a dice total becomes a token's move in the main scene: the square it stops on, the
 * token lists of the squares it leaves and reaches, and the events heard on the way. The table
 * cases place the current player first and use the fixture's whole roll. The other tests request a
 * roll, settle the dice by hand with chosen faces and then wait for the landing, so they can look
 * at the state between those steps.
 */
#include "game/scenes/MainSceneFixture.h"

using namespace scenetest;
namespace C = aqar::Channels;

namespace {
struct MoveCase {
    int from;
    int roll;
    int to;
};
void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.from << " + " << c.roll << " -> " << c.to;
}
class DiceMove : public MainSceneTest, public ::testing::WithParamInterface<MoveCase> {};
}  // namespace

// Square 17 counts double; the move wraps past the start square.
TEST_P(DiceMove, LandsWhereTheRollTakesIt) {
    const MoveCase& c = GetParam();
    Load(std::vector<bool>{false, true});
    MoveCurrentTo(c.from);
    // The expected squares are counted from here, so a wrong start stops the case.
    ASSERT_EQ(seat[0]->currentSquare, c.from);
    Roll(c.roll);
    EXPECT_EQ(seat[0]->currentSquare, c.to);
    auto* landed = Last<aqar::PlayerLandedEventData>(C::OnPlayerLanded);
    EXPECT_EQ(landed->fromSquare, c.from);
    EXPECT_EQ(landed->toSquare, c.to);
    // The exact list also shows that the token is entered once, not again for squares it passed.
    EXPECT_EQ(Square(c.to)->players, (std::vector<aqar::PlayerBehavior*>{seat[0]}));
    EXPECT_TRUE(Square(c.from)->players.empty());
}

// 16 + 7 is a plain 23. From 17 the roll doubles: 7 becomes 14 and ends on 31, 12 becomes 24 and
// reaches 41, which is 9 on a ring of 32 squares. 30 + 5 gives 35 and wraps to 3.
INSTANTIATE_TEST_SUITE_P(Squares, DiceMove,
                         ::testing::Values(MoveCase{16, 7, 23}, MoveCase{17, 7, 31},
                                           MoveCase{17, 12, 9}, MoveCase{30, 5, 3}));

using Movement = MainSceneTest;

TEST_F(Movement, DoubleOnAMovingRollMovesOnceAndOffersNoSecondRoll) {
    Load(std::vector<bool>{false, true});
    engine::HeadlessLoop::RunFrames(1);  // the dice take their listener when first run
    gm->OnPlay();
    EXPECT_EQ(Count(C::OnDiceStartedRolling), 1);
    gm->diceController->SettleWith(6, 6);
    auto* rolled = Last<aqar::DiceRolledEventData>(C::OnDiceRolled);
    ASSERT_NE(rolled, nullptr);
    EXPECT_EQ(rolled->diceValue, 12);
    EXPECT_TRUE(rolled->isDouble);
    EXPECT_TRUE(rolled->isMove);
    WaitForLanding();
    EXPECT_EQ(seat[0]->currentSquare, 12);
    // Extra frames after the landing give a second roll time to start if the double had granted
    // one.
    engine::HeadlessLoop::RunFrames(120);
    EXPECT_EQ(Count(C::OnDiceStartedRolling), 1);
    EXPECT_EQ(Count(C::OnPlayerLanded), 1);
    EXPECT_EQ(Current(), seat[0]) << "the turn ends only on the end-turn command";
}

TEST_F(Movement, JailRollMovesOnlyOnADouble) {
    Load(std::vector<bool>{false, true});
    engine::HeadlessLoop::RunFrames(1);
    // False asks for a roll that moves on a double alone, so 2 and 3 leave the token on 0 while 4
    // and 4 take it to 8.
    Raise(C::OnRollDice, nullptr, aqar::Payload::Of<bool>(false));  // the jail options card
    gm->diceController->SettleWith(2, 3);
    EXPECT_FALSE(Last<aqar::DiceRolledEventData>(C::OnDiceRolled)->isMove);
    engine::HeadlessLoop::RunFrames(180);
    EXPECT_EQ(Count(C::OnPlayerLanded), 0);
    EXPECT_EQ(seat[0]->currentSquare, 0);

    Raise(C::OnRollDice, nullptr, aqar::Payload::Of<bool>(false));
    gm->diceController->SettleWith(4, 4);
    EXPECT_TRUE(Last<aqar::DiceRolledEventData>(C::OnDiceRolled)->isMove);
    WaitForLanding();
    EXPECT_EQ(seat[0]->currentSquare, 8);
}

TEST_F(Movement, RollRequestedWhileRollingKeepsOneResultWithTheLaterFlag) {
    Load(std::vector<bool>{false, true});
    engine::HeadlessLoop::RunFrames(1);
    gm->OnPlay();
    // The second request joins the roll already pending and replaces its flag. With true from
    // OnPlay the 1 and 2 would move; with false they do not, since they are no double.
    Raise(C::OnRollDice, nullptr, aqar::Payload::Of<bool>(false));
    EXPECT_EQ(Count(C::OnDiceStartedRolling), 2);
    gm->diceController->SettleWith(1, 2);
    gm->diceController->SettleWith(3, 4);  // nothing pending any more
    ASSERT_EQ(Count(C::OnDiceRolled), 1);
    EXPECT_FALSE(Last<aqar::DiceRolledEventData>(C::OnDiceRolled)->isMove);
}

TEST_F(Movement, RolledMoveAppliesToWhoeverIsCurrentAtTheAnnouncement) {
    Load(std::vector<bool>{false, true});
    engine::HeadlessLoop::RunFrames(1);
    gm->OnPlay();
    // The turn passes between request and result, so the 3 moves seat 1 and leaves seat 0 on its
    // square.
    EndTurn();
    gm->diceController->SettleWith(1, 2);
    WaitForLanding();
    EXPECT_EQ(seat[0]->currentSquare, 0);
    EXPECT_EQ(seat[1]->currentSquare, 3);
}
