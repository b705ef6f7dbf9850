/*
 * Checks the dice through the fixture in two ways: 300 seeded throws must rest in the tray,
 * announce what they show and spread evenly over the faces, and a repeated seed must reproduce a
 * series of throws exactly. Both tests depend on the fixture's SetUp, which seeds the random
 * numbers before the dice are built.
 */
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "DiceFixture.h"

using namespace dicetest;

namespace {

constexpr int kThrows = 300;
// Chi-square with 5 degrees of freedom at the 1% level.
constexpr double kChiSquare1Percent = 15.086;

// The tray is taken as centred on the origin, and the y of its two-part size runs along world z. A
// die exactly on the border counts as outside.
bool InTray(glm::vec3 p) {
    const glm::vec2 half = aqar::DiceBuilder::kTraySize * 0.5f;
    return std::abs(p.x) < half.x && std::abs(p.z) < half.y && p.y > 0 && p.y < 0.5f;
}

}  // namespace

using DiceThrow = DiceTest;

TEST_F(DiceThrow, SeededThrowsRestInTheTrayWithFairFacesAndTheirOwnResult) {
    engine::LogCapture log;
    std::array<int, 7> faces{};
    for (int i = 0; i < kThrows; ++i) {
        const Throw t = ThrowDice();
        ASSERT_TRUE(t.rested && t.announced) << "throw " << i;
        ++faces[static_cast<std::size_t>(t.side1)];
        ++faces[static_cast<std::size_t>(t.side2)];
        EXPECT_EQ(t.rolled.diceValue, t.side1 + t.side2) << "throw " << i;
        EXPECT_EQ(t.rolled.isDouble, t.side1 == t.side2) << "throw " << i;
        EXPECT_TRUE(t.rolled.isMove);
        EXPECT_TRUE(InTray(t.at1) && InTray(t.at2)) << "throw " << i;
    }
    EXPECT_EQ(log.Count("still moving"), 0) << "every throw should end asleep, not timed out";
    EXPECT_EQ(static_cast<int>(announced.size()), kThrows);
    // 300 throws of two dice give 600 faces, so 100 are expected of each value; one seen 120 times
    // adds 20 * 20 / 100 = 4 to the sum.
    const double expected = kThrows * 2 / 6.0;
    double chi = 0;
    for (int face = 1; face <= 6; ++face) {
        EXPECT_GT(faces[static_cast<std::size_t>(face)], 0) << face;
        const double d = faces[static_cast<std::size_t>(face)] - expected;
        chi += d * d / expected;
    }
    EXPECT_LT(chi, kChiSquare1Percent) << faces[1] << " " << faces[2] << " " << faces[3] << " "
                                       << faces[4] << " " << faces[5] << " " << faces[6];
}

namespace {
// Where a throw ended, to the bit.
struct Landing {
    // The defaulted comparison is exact on each float, with no tolerance, so the slightest drift
    // in the simulation shows.
    int side1, side2;
    float restAfter;
    glm::vec3 at1, at2;
    glm::quat turn1, turn2;
    bool operator==(const Landing&) const = default;
};
}  // namespace

TEST_F(DiceThrow, TheSameSeedThrowsTheSameDiceToTheBit) {
    auto run = [this] {
        std::vector<Landing> landings;
        for (int i = 0; i < 20; ++i) {
            dice->OnRollDice(true);
            EXPECT_TRUE(
                engine::HeadlessLoop::RunUntil([&] { return dice->rolls == 0; }, kMaxFrames));
            // The time stored is the engine clock at the rest, not the length of the throw, so a
            // delay in one throw carries into the landings after it.
            landings.push_back({dice->die1->side, dice->die2->side, engine::Time::time(),
                                dice->die1->rb->position(), dice->die2->rb->position(),
                                dice->die1->rb->rotation(), dice->die2->rb->rotation()});
            EXPECT_TRUE(
                engine::HeadlessLoop::RunUntil([&] { return !dice->presenting(); }, kMaxFrames));
        }
        return landings;
    };
    const std::vector<Landing> first = run();
    TearDown();
    SetUp();
    const std::vector<Landing> second = run();
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(second[i] == first[i]) << i;
    // Another seed throws otherwise.
    TearDown();
    SetUp();
    // This must follow SetUp, which sets the fixture's own seed and would otherwise overwrite the
    // 7.
    engine::Random::InitState(7);
    const std::vector<Landing> other = run();
    EXPECT_FALSE(other == first);
}
