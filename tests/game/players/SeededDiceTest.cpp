// Drawn dice: the board scene's dice controller with SeededDice beside it. The faces come from
// the seeded generator, the physical dice stay where they lie, and the controller's own rules
// (a request joining a pending roll, the jail double) still hold.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/players/DiceController.h"
#include "game/players/DiceStat.h"
#include "game/players/SeededDice.h"
#include "game/scenes/DiceBuilder.h"
#include "support/CleanEngine.h"

namespace {

class SeededDiceTest : public testsupport::CleanEngineTest {
  protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        engine::Random::InitState(99);
        dice = aqar::DiceBuilder::Build();
        die1 = dice->die1;
        engine::GameObject* watch = engine::GameObject::Create("Watch");
        seeded = aqar::SeededDice::AddTo(watch);
        auto* l = watch->AddComponent<aqar::GameEventListener>(
            &aqar::GameEvent::Get(aqar::Channels::OnDiceRolled));
        l->response.AddListener([this](engine::Component*, const aqar::Payload& d) {
            if (auto* r = d.As<aqar::DiceRolledEventData>()) announced.push_back(*r);
        });
        engine::HeadlessLoop::RunFrames(1);
    }

    // One roll to its announcement; the frames it took.
    int Roll(bool move) {
        const std::size_t before = announced.size();
        dice->OnRollDice(move);
        int frames = 0;
        while (announced.size() == before && frames < 600) {
            engine::HeadlessLoop::RunFrames(1);
            ++frames;
        }
        return frames;
    }

    aqar::DiceController* dice = nullptr;
    aqar::DiceStat* die1 = nullptr;
    aqar::SeededDice* seeded = nullptr;
    std::vector<aqar::DiceRolledEventData> announced;
};

TEST_F(SeededDiceTest, FacesAreDrawnFromTheSeedAndTheDiceAreNotThrown) {
    const glm::vec3 rest = die1->transform().position();
    EXPECT_EQ(Roll(true), 1);  // announced in the next update, with no tumbling or presentation
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(dice->die1, nullptr);
    EXPECT_EQ(die1->transform().position(), rest);

    // The same seed draws the same faces: two draws of [1, 7) per roll.
    engine::Random::InitState(99);
    const int first = engine::Random::Range(1, 7) + engine::Random::Range(1, 7);
    EXPECT_EQ(announced[0].diceValue, first);
    EXPECT_TRUE(announced[0].isMove);
    EXPECT_EQ(dice->rolls, 0);
}

TEST_F(SeededDiceTest, ARequestWhileARollIsPendingJoinsItAndAJailDoubleMoves) {
    dice->OnRollDice(true);
    dice->OnRollDice(false);  // a prisoner's jail roll asked during the turn's own roll
    engine::HeadlessLoop::RunFrames(2);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(seeded->rollsDrawn(), 1);
    EXPECT_EQ(announced[0].isMove, announced[0].isDouble);

    // Jail rolls until a double: that one moves, the others do not.
    bool sawDouble = false;
    for (int i = 0; i < 60 && !sawDouble; ++i) {
        Roll(false);
        sawDouble = announced.back().isDouble;
        EXPECT_EQ(announced.back().isMove, announced.back().isDouble);
    }
    EXPECT_TRUE(sawDouble);
}

TEST_F(SeededDiceTest, TotalsFollowTwoFairDice) {
    std::array<int, 13> totals{};
    const int rolls = 36 * 300;
    for (int i = 0; i < rolls; ++i) {
        Roll(true);
        ++totals[static_cast<std::size_t>(announced.back().diceValue)];
    }
    // Chi-square over the eleven totals, 10 degrees of freedom: 23.2 is the 1% limit.
    double chi2 = 0;
    for (int total = 2; total <= 12; ++total) {
        const double expected = rolls * (6.0 - std::abs(total - 7)) / 36.0;
        const double d = totals[static_cast<std::size_t>(total)] - expected;
        chi2 += d * d / expected;
    }
    EXPECT_LT(chi2, 23.2);
    EXPECT_EQ(totals[0] + totals[1], 0);
}

}  // namespace
