#include "game/scenes/MainSceneFixture.h"

#include <algorithm>

using namespace scenetest;
namespace C = aqar::Channels;

namespace {
bool Jailed(const aqar::Players* players, const aqar::PlayerBehavior* p) {
    return std::count(players->prisoners.begin(), players->prisoners.end(), p) > 0;
}
}  // namespace

using Jail = MainSceneTest;

TEST_F(Jail, PrisonerSpendsAJailCardWithoutBeingAsked) {
    Load(std::vector<bool>{false, true});
    Raise(C::OnJail, seat[1]);
    Raise(C::OnGiveJailCard, seat[1]);
    Raise(C::OnGiveJailCard, seat[1]);
    ASSERT_EQ(seat[1]->jailCards, 2);

    EndTurn();
    EXPECT_EQ(Count(C::OnUseJailCard), 1);
    EXPECT_EQ(On(C::OnUseJailCard).back().sender, seat[1]->playerName);
    EXPECT_EQ(Count(C::OnJailOptions), 0);
    EXPECT_EQ(seat[1]->jailCards, 1);
    EXPECT_FALSE(Jailed(players, seat[1]));

    EndTurn();
    EndTurn();  // free now: an ordinary turn, the last card kept
    EXPECT_EQ(Count(C::OnUseJailCard), 1);
    EXPECT_EQ(seat[1]->jailCards, 1);
}

// A person's options card waits for a choice, so the prisoner is still held.
TEST_F(Jail, PrisonerWithoutCardsIsOfferedOptionsAfterTheTurnOpens) {
    Load(std::vector<bool>{false, false});
    Raise(C::OnJail, seat[1]);
    journal.clear();
    EndTurn();
    ASSERT_EQ(Sequence({C::OnEndTurn, C::OnJailOptions}),
              (std::vector<std::string>{"OnEndTurn", "OnJailOptions"}));
    EXPECT_EQ(On(C::OnEndTurn)[0].sender, seat[1]->playerName);
    EXPECT_EQ(On(C::OnJailOptions)[0].sender, seat[1]->playerName);
    EXPECT_TRUE(Jailed(players, seat[1])) << "only bail or a double releases";
    EXPECT_EQ(seat[1]->balance, 1200);
}

// A computer prisoner answers inside the options card's set-up: with more than the bail it pays
// and is released within the same call, after the turn opened and its roll started.
TEST_F(Jail, ComputerPrisonerPaysItsBailInsideTheTurnsOpening) {
    Load(std::vector<bool>{false, true});
    Raise(C::OnJail, seat[1]);
    journal.clear();
    EndTurn();
    EXPECT_EQ(Sequence({C::OnEndTurn, C::OnDiceStartedRolling, C::OnJailOptions}),
              (std::vector<std::string>{"OnEndTurn", "OnDiceStartedRolling", "OnJailOptions"}));
    EXPECT_FALSE(Jailed(players, seat[1]));
    EXPECT_EQ(seat[1]->balance, 1150);
    EXPECT_EQ(Count(C::OnPlayerLanded), 0) << "its own roll moves it once the dice settle";
}

TEST_F(Jail, PrisonListHoldsEachPrisonerOnceUntilReleased) {
    Load(std::vector<bool>{false, true});
    Raise(C::OnJail, seat[0]);
    Raise(C::OnJail, seat[0]);
    Raise(C::OnJail, seat[1]);
    EXPECT_EQ(players->prisoners, (std::vector<aqar::PlayerBehavior*>{seat[0], seat[1]}));
    Raise(C::OnLeaveJail, seat[0]);
    Raise(C::OnLeaveJail, seat[0]);
    EXPECT_EQ(players->prisoners, (std::vector<aqar::PlayerBehavior*>{seat[1]}));
}

TEST_F(Jail, SkippedPrisonerGetsNoJailStepThatTime) {
    Load(std::vector<bool>{false, true, true});
    EndTurn();  // seat 1 plays, lands in prison and draws a skip
    Raise(C::OnJail, seat[1]);
    Raise(C::OnSkipTurn, seat[1]);
    EndTurn();
    EndTurn();
    EndTurn();  // seat 1 skipped: seat 2 again
    EXPECT_EQ(Current(), seat[2]);
    EXPECT_EQ(Count(C::OnJailOptions), 0);
    EndTurn();
    EndTurn();
    EXPECT_EQ(Current(), seat[1]);
    EXPECT_EQ(Count(C::OnJailOptions), 1);
}

TEST_F(Jail, JailCourtCardSlidesToSquare24AndLandsInPrison) {
    Load(std::vector<bool>{false, true});
    MoveCurrentTo(6);  // a court square; the fixture's court deck holds one JAIL card
    auto* card = Last<aqar::OnDrawChanceCardEventData>(C::OnDrawChanceCard);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cardType, aqar::Chance_Card_type::COURT);
    EXPECT_EQ(Count(C::OnJail), 0) << "a drawn card does nothing until it is shown";

    card->cardAction();  // the card closes
    EXPECT_EQ(seat[0]->currentSquare, 24) << "the destination is set when the slide starts";
    WaitForLanding();
    auto* landed = Last<aqar::PlayerLandedEventData>(C::OnPlayerLanded);
    EXPECT_EQ(landed->fromSquare, 6);
    EXPECT_EQ(landed->toSquare, 24);
    ASSERT_EQ(Count(C::OnJail), 1);
    EXPECT_EQ(On(C::OnJail)[0].sender, seat[0]->playerName);
    EXPECT_EQ(players->prisoners, (std::vector<aqar::PlayerBehavior*>{seat[0]}));
    EXPECT_EQ(Square(24)->players, (std::vector<aqar::PlayerBehavior*>{seat[0]}));
    glm::vec3 at = seat[0]->transform().position();
    glm::vec3 prison = Square(24)->transform().position();
    EXPECT_LT(glm::length(glm::vec2(at.x - prison.x, at.z - prison.z)), 1.0f);
}

TEST_F(Jail, LuckCardGivesAJailCardToTheDrawer) {
    Load(std::vector<bool>{false, true});
    MoveCurrentTo(2);  // the fixture's luck deck holds one JAIL_CARD card
    auto* card = Last<aqar::OnDrawChanceCardEventData>(C::OnDrawChanceCard);
    ASSERT_NE(card, nullptr);
    card->cardAction();
    EXPECT_EQ(seat[0]->jailCards, 1);
    EXPECT_EQ(seat[1]->jailCards, 0);
}
