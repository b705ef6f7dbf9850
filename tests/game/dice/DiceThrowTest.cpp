#include <array>
#include <cmath>

#include "DiceFixture.h"

using namespace dicetest;

namespace {

constexpr int kThrows = 300;
// Chi-square with 5 degrees of freedom at the 1% level.
constexpr double kChiSquare1Percent = 15.086;

bool InTray(glm::vec3 p) {
    const glm::vec2 half = aqar::DiceBuilder::kTraySize * 0.5f;
    return std::abs(p.x) < half.x && std::abs(p.z) < half.y && p.y > 0 && p.y < 0.5f;
}

}  // namespace

TEST_F(DiceTest, SeededThrowsRestInTheTrayWithFairFacesAndTheirOwnResult) {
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

TEST_F(DiceTest, TheSameSeedThrowsTheSameFaces) {
    auto run = [this] {
        std::vector<std::pair<int, int>> sides;
        for (int i = 0; i < 20; ++i) {
            const Throw t = ThrowDice();
            sides.emplace_back(t.side1, t.side2);
        }
        return sides;
    };
    const auto first = run();
    TearDown();
    SetUp();
    EXPECT_EQ(run(), first);
}
