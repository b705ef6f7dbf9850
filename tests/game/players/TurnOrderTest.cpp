/*
 * Checks who plays next when turns end, skip cards are drawn and players go bankrupt. Each table
 * case is a string of one-letter steps, applied to whoever is current at that moment. The seats
 * whose turns opened are then read back from the end-turn events and compared with the expected
 * list. A separate test looks at the contents of the event that follows a bankruptcy.
 */
#include "game/scenes/MainSceneFixture.h"

using namespace scenetest;
namespace C = aqar::Channels;

namespace {
// A skip draw opens no turn, so turns holds the first turn plus one entry for each E or B.
struct TurnScript {
    const char* name;
    std::vector<bool> seats;
    // E: the current player ends its turn; S: it draws a skip card; B: it goes bankrupt to the
    // bank.
    std::string steps;
    std::vector<int> turns;  // seats (by set-up index) whose turn opened, the first one included
};

// A failing case names its script rather than dumping the record's bytes.
void PrintTo(const TurnScript& script, std::ostream* out) {
    *out << script.name << " (" << script.steps << ")";
}

class TurnOrder : public MainSceneTest, public ::testing::WithParamInterface<TurnScript> {
  protected:
    void Play(char step) {
        // Looked up afresh for each letter, so a step follows the turn wherever the previous one
        // left it.
        aqar::PlayerBehavior* p = Current();
        if (step == 'E') EndTurn();
        if (step == 'S') Raise(C::OnSkipTurn, p);
        if (step == 'B') {
            auto d = std::make_shared<aqar::OnBankruptcyEventData>();
            d->bankruptPlayer = p;
            Raise(C::OnBankruptcy, board, aqar::Payload::Share(d));
        }
    }
    // An end-turn event carries the name of the player whose turn opens, not of the one who
    // finished. Names are matched against the set-up seats, since a bankrupt player is no longer
    // among the active ones but its earlier turns still count.
    std::vector<int> TurnsOpened() const {
        std::vector<int> turns;
        for (const Heard& h : On(C::OnEndTurn))
            for (auto* s : seat)
                if (s->playerName == h.sender) turns.push_back(s->index);
        return turns;
    }
};
}  // namespace

TEST_P(TurnOrder, FollowsSkipsAndBankruptcies) {
    const TurnScript& script = GetParam();
    Load(script.seats);
    for (char step : script.steps) Play(step);
    EXPECT_EQ(TurnsOpened(), script.turns);
}

// In SESEE seat 0 draws a skip, then seat 1 does. The next end passes over both, using up the two
// skips, and opens seat 0's turn. In the last script seat 2 holds a skip when seat 1 goes
// bankrupt, so the turn goes to 3, then 0, then 2. The skip must follow the player, because the
// removal shifts the indices.
INSTANTIATE_TEST_SUITE_P(
    Scripts, TurnOrder,
    ::testing::Values(
        TurnScript{"PlainRoundsWrapToSeatZero", {false, true, true}, "EEEE", {0, 1, 2, 0, 1}},
        TurnScript{"SkipDrawnBySeatZeroOfTwo", {false, true}, "SEEEEE", {0, 1, 1, 0, 1, 0}},
        TurnScript{
            "SkipsOfTwoPlayersAreBothServed", {false, true, true}, "SESEEEE", {0, 1, 2, 2, 0, 1}},
        TurnScript{"EachOfTwoSeatsMissesOneTurn", {false, true}, "SESEE", {0, 1, 0, 1}},
        TurnScript{"TwoSkipsDrawnInOneTurnCostTwoTurns", {false, true}, "SSEEEE", {0, 1, 1, 1, 0}},
        TurnScript{"LastSeatBankruptHandsTurnToSeatZero",
                   {false, true, true, true},
                   "EEEBE",
                   {0, 1, 2, 3, 0, 1}},
        TurnScript{"MiddleSeatBankruptNextSeatMovesIntoItsIndex",
                   {false, true, true},
                   "EBE",
                   {0, 1, 2, 0}},
        TurnScript{"PendingSkipStaysWithItsDrawerAfterABankruptcy",
                   {false, true, true, true},
                   "EESEEEBEE",
                   {0, 1, 2, 3, 0, 1, 3, 0, 2}}),
    [](const auto& p) { return std::string(p.param.name); });

using TurnOrderAfterBankruptcy = MainSceneTest;

TEST_F(TurnOrderAfterBankruptcy, BankruptcyAnnouncesTheBankruptWithTheNextTurn) {
    Load(std::vector<bool>{false, true, true, true});
    EndTurn();  // seat 1 plays
    auto d = std::make_shared<aqar::OnBankruptcyEventData>();
    d->bankruptPlayer = seat[1];
    Raise(C::OnBankruptcy, board, aqar::Payload::Share(d));

    EXPECT_EQ(players->activePlayers.size(), 3u);
    // Both names refer to one vector, so a removal shows through either.
    EXPECT_EQ(&players->players, &players->activePlayers);
    EXPECT_EQ(Current(), seat[2]);
    auto* turn = Last<aqar::OnEndTurnEventData>(C::OnEndTurn);
    ASSERT_NE(turn, nullptr);
    // One event does two jobs: its data tells who went bankrupt, while its sender is seat 2, whose
    // turn begins.
    EXPECT_TRUE(turn->isBankrupt);
    EXPECT_EQ(turn->bankruptPlayer, seat[1]);
    EXPECT_EQ(On(C::OnEndTurn).back().sender, seat[2]->playerName);
}
