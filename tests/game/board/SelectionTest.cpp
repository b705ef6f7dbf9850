/*
 * Drives the board's upgrade, mortgage and trade highlights and checks which squares each one
 * offers. Tests hand out deeds with Own, toggle a mode or raise a trading event, then read the
 * outcome through InState and ExpectLightingFollowsState. Toggling the mode that is on ends it,
 * and toggling the other one meanwhile is refused. Trade events repaint the squares but leave the
 * board's recorded mode alone, so the two can differ for a while.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/events/EventData.h"
#include "tests/game/board/BoardTestSupport.h"

using aqar::BoardState;
using aqar::SquareState;
using boardtest::ChannelSpy;

namespace {

// Gives each test its own board and two players who own nothing yet.
class Selection : public boardtest::BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        BuildBoard();
        me = AddPlayer("Me");
        rival = AddPlayer("Rival");
    }

    // The squares in each state, by number.
    std::vector<int> InState(SquareState state) const {
        // Squares are visited in board order, so the result is ascending and can be compared with
        // a literal list without sorting.
        std::vector<int> out;
        for (std::size_t i = 0; i < board->squares.size(); ++i)
            if (board->squares[i]->state == state) out.push_back(static_cast<int>(i));
        return out;
    }
    // Every square is lit exactly when it is not unselectable.
    void ExpectLightingFollowsState() const {
        // IDLE counts as lit too, so this also holds when no mode is on.
        for (aqar::SquareBehavior* s : board->squares) {
            const glm::vec4 expected = s->state == SquareState::UNSELECTABLE
                                           ? aqar::SquareBehavior::dimmedColor
                                           : aqar::SquareBehavior::litColor;
            EXPECT_EQ(s->materialColor(), expected);
        }
    }

    aqar::PlayerBehavior* me = nullptr;
    aqar::PlayerBehavior* rival = nullptr;
};

}  // namespace

// Each group of deeds fails a different condition, which leaves square 1 as the single candidate:
// 2 is mortgaged, 3 is on the top rung, BLUE is incomplete, 6 has no colour group and GREEN
// belongs to the rival.
TEST_F(Selection, UpgradesNeedTheWholeGroupAndSkipMortgagedAndTopRungDeeds) {
    for (int n : {1, 2, 3}) Own(n, me);      // RED, complete
    DeedAt(2)->isMortgaged = true;           // the others stay upgradable
    DeedAt(3)->addon = aqar::Addon::MARKET;  // dimmed
    for (int n : {9, 10}) Own(n, me);        // BLUE, 11 missing
    Own(6, me);                              // a gas station is never upgradable
    for (int n : {5, 7}) Own(n, rival);      // GREEN complete, but not mine

    // Has to exist before the toggle, since the missing squares are logged while the candidates
    // are worked out.
    engine::LogCapture log;
    board->ToggleUpgrading(me);
    EXPECT_EQ(board->state, BoardState::UPGRADING);
    EXPECT_EQ(InState(SquareState::UPGRADABLE), std::vector<int>{1});
    EXPECT_EQ(InState(SquareState::UNSELECTABLE).size(), board->squares.size() - 1);
    ExpectLightingFollowsState();
    // One line per owned square of the incomplete group, naming the missing square.
    EXPECT_EQ(log.Count("Property : deed 11 is is missing, color: BLUE"), 2);
    // The same total as for deed 11 alone, so neither the gas station nor the complete groups
    // produced such a line.
    EXPECT_EQ(log.Count("is is missing"), 2);

    board->ToggleUpgrading(me);
    EXPECT_EQ(board->state, BoardState::IDLE);
    EXPECT_EQ(InState(SquareState::IDLE).size(), board->squares.size());
    ExpectLightingFollowsState();
}

TEST_F(Selection, HighlightsAreNotRefreshedWhileAModeLasts) {
    for (int n : {1, 2, 3}) Own(n, me);
    board->ToggleUpgrading(me);
    // Changes the deed behind the board's back. Candidates are picked when the mode is entered, so
    // square 1 stays UPGRADABLE until the mode is left and entered again.
    DeedAt(1)->addon = aqar::Addon::MARKET;
    EXPECT_EQ(Square(1)->state, SquareState::UPGRADABLE);
    board->ToggleUpgrading(me);
    board->ToggleUpgrading(me);
    EXPECT_EQ(Square(1)->state, SquareState::UNSELECTABLE);
}

TEST_F(Selection, MortgageModeLightsTheOwnPropertySquaresMortgagedOrNot) {
    Own(1, me);
    Own(9, me);
    DeedAt(9)->isMortgaged = true;
    // The deed's mortgage and the square's face are separate fields. The tap below goes by the
    // face, so both are set to match a real mortgaged square.
    Square(9)->isFlipped = true;
    Own(6, me);  // gas station: never here
    Own(2, rival);
    board->ToggleMortgaging(me);
    EXPECT_EQ(board->state, BoardState::MORTGAGING);
    EXPECT_EQ(InState(SquareState::MORTAGABLE), (std::vector<int>{1, 9}));
    ExpectLightingFollowsState();

    // A tap on the flipped one asks for redemption.
    ChannelSpy spy({aqar::Channels::OnTouched});
    Square(9)->OnPlayerTouch();
    Square(1)->OnPlayerTouch();
    // The rival's square is UNSELECTABLE, so its tap raises nothing and three taps give two
    // events.
    Square(2)->OnPlayerTouch();
    ASSERT_EQ(spy.heard.size(), 2u);
    EXPECT_EQ(spy.heard[0].data.As<aqar::OnTouchedEventData>()->touchContext,
              aqar::TouchContext::DEMORTGAGING);
    EXPECT_EQ(spy.heard[1].data.As<aqar::OnTouchedEventData>()->touchContext,
              aqar::TouchContext::MORTGAGING);
}

// Owning nothing does not stop the toggle from repainting: with no candidate, the whole board goes
// dark.
TEST_F(Selection, APlayerWithoutPropertiesSeesEverySquareDimmedInMortgageMode) {
    board->ToggleMortgaging(me);
    EXPECT_EQ(InState(SquareState::UNSELECTABLE).size(), board->squares.size());
    ExpectLightingFollowsState();
}

TEST_F(Selection, TheTwoModesExcludeEachOtherAndTradingRefusesBoth) {
    Own(1, me);
    struct Step {
        bool upgrade;  // else mortgage
        BoardState after;
    };
    // Reads as two rounds: enter upgrading, have mortgaging refused, leave; then enter mortgaging,
    // have upgrading refused, leave.
    const std::vector<Step> steps{{true, BoardState::UPGRADING},  {false, BoardState::UPGRADING},
                                  {true, BoardState::IDLE},       {false, BoardState::MORTGAGING},
                                  {true, BoardState::MORTGAGING}, {false, BoardState::IDLE}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Taken before the toggle, so that a refused step can be compared with what was there.
        const std::vector<int> before = InState(SquareState::MORTAGABLE);
        const BoardState was = board->state;
        if (steps[i].upgrade)
            board->ToggleUpgrading(me);
        else
            board->ToggleMortgaging(me);
        EXPECT_EQ(board->state, steps[i].after) << "step " << i;
        if (was == steps[i].after) {  // refused: the squares are untouched too
            EXPECT_EQ(InState(SquareState::MORTAGABLE), before) << "step " << i;
        }
    }
    // Set directly, without a trade event, so the squares are still IDLE and any highlight
    // afterwards would have to come from the toggles.
    board->state = BoardState::TRADING;
    board->ToggleUpgrading(me);
    board->ToggleMortgaging(me);
    EXPECT_EQ(board->state, BoardState::TRADING);
    EXPECT_EQ(InState(SquareState::IDLE).size(), board->squares.size());
}

TEST_F(Selection, TradingLightsBothTradersDeedsThenOnlyTheExchangedOnes) {
    // A player outside the trade, whose square 13 must stay dimmed.
    auto* third = AddPlayer("Third");
    Own(1, me);
    Own(6, me);  // gas stations trade too
    Own(9, rival);
    Own(13, third);
    board->ToggleUpgrading(me);  // the trade highlights leave the recorded mode alone

    auto start = std::make_shared<aqar::OnStartTradingEventData>();
    start->trader = me;
    start->tradee = rival;
    aqar::GameEvent::Get(aqar::Channels::OnStartTrading)
        .Raise(nullptr, aqar::Payload::Share(start));
    EXPECT_EQ(InState(SquareState::TRADEABLE), (std::vector<int>{1, 6, 9}));
    ExpectLightingFollowsState();
    EXPECT_EQ(board->state, BoardState::UPGRADING);

    auto offer = std::make_shared<aqar::OnMakeOfferValidatedEventData>();
    // Listed as 9 then 6, while InState reports board order, so the check below expects 6 then 9.
    offer->exchangedSquares = {Square(9), Square(6)};
    aqar::GameEvent::Get(aqar::Channels::OnMakeOfferValidated)
        .Raise(nullptr, aqar::Payload::Share(offer));
    // The squares on offer go back to IDLE: lit, so both traders can see them, but no longer
    // answering a tap.
    EXPECT_EQ(InState(SquareState::IDLE), (std::vector<int>{6, 9}));
    ExpectLightingFollowsState();
    ChannelSpy spy({aqar::Channels::OnTouched});
    Square(9)->OnPlayerTouch();
    EXPECT_TRUE(spy.heard.empty());

    // Cancelling carries no payload; every square is reset, whoever owns it.
    aqar::GameEvent::Get(aqar::Channels::OnCancelTrading).Raise(nullptr);
    EXPECT_EQ(InState(SquareState::IDLE).size(), board->squares.size());
    ExpectLightingFollowsState();
    board->ToggleUpgrading(me);  // the mode still recorded is left by its next toggle
    EXPECT_EQ(board->state, BoardState::IDLE);
}

// Square 6 is a gas station between 5 and 7 and must not turn up in their GREEN group.
TEST_F(Selection, ColourGroupsHoldThePropertySquaresInBoardOrder) {
    EXPECT_EQ(board->colors.at(aqar::Property_Color::RED),
              (std::vector<aqar::SquareBehavior*>{Square(1), Square(2), Square(3)}));
    EXPECT_EQ(board->colors.at(aqar::Property_Color::GREEN),
              (std::vector<aqar::SquareBehavior*>{Square(5), Square(7)}));
    EXPECT_EQ(board->colors.count(aqar::Property_Color::NONE), 0u);  // gas stations: no group
    // The order of the list does not matter, and a square of another colour, here 1, does no harm
    // as long as the whole group is present.
    EXPECT_TRUE(
        board->ContainsAllOfColor({Square(7), Square(1), Square(5)}, aqar::Property_Color::GREEN));
    board->MakeAllUnselectable();
    EXPECT_EQ(InState(SquareState::UNSELECTABLE).size(), board->squares.size());
    ExpectLightingFollowsState();
}
