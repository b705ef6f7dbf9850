#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <utility>

#include "DiceFixture.h"
#include "DiceTally.h"

using namespace dicetest;

namespace {

void ExpectFair(const DiceTally& tally, double faceShareTolerance) {
    EXPECT_EQ(tally.announced, tally.throws);
    EXPECT_EQ(tally.timeouts, 0);
    for (int face = 1; face <= 6; ++face)
        EXPECT_NEAR(tally.FaceShare(face), 1.0 / 6.0, faceShareTolerance / 6.0) << "face " << face;
    EXPECT_LT(tally.FaceChiSquare(), kChiSquare5Dof);
    EXPECT_LT(tally.TotalChiSquare(), kChiSquare10Dof);
    EXPECT_LT(tally.IndependenceChiSquare(), kChiSquare25Dof);
}

// The face on top and the face towards +X: one of the die's 24 poses.
std::pair<int, int> Pose(const aqar::DiceStat& die) {
    int top = 0, east = 0;
    float highest = -1e9f, eastmost = -1e9f;
    for (int face = 1; face <= 6; ++face) {
        const glm::vec3 at =
            die.diceSides[static_cast<std::size_t>(face - 1)]->GetTransform().position();
        if (at.y > highest) highest = at.y, top = face;
        if (at.x > eastmost) eastmost = at.x, east = face;
    }
    return {top, east};
}

}  // namespace

using DicePoses = DiceTest;

// Thrown from one and the same pose, the face that was on top came up again about 6% too
// often: too few throws here to see that in the faces, but the poses show it.
TEST_F(DicePoses, EveryThrowStartsInAnyOfTheDiesTwentyFourPosesAlike) {
    constexpr int kThrows = 240;
    for (aqar::DiceStat* die : {dice->die1, dice->die2}) die->showDuration = die->showDelay = 0;
    std::map<std::pair<int, int>, int> poses;
    for (int i = 0; i < kThrows; ++i) {
        dice->OnRollDice(true);
        ++poses[Pose(*dice->die1)];
        ++poses[Pose(*dice->die2)];
        ASSERT_TRUE(Finish().announced);
    }
    ASSERT_EQ(poses.size(), 24u);
    const double expected = 2.0 * kThrows / 24;
    double chi = 0;
    for (const auto& [pose, count] : poses)
        chi += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chi, kChiSquare23Dof);
}

// A few thousand throws: loose bounds that fair dice pass, each face within an eighth of its
// sixth. The old bias needs some ten times more throws to show here; the test above sees it.
TEST(DiceFairness, AFewThousandSeededThrowsShowFacesAndTotalsAsFairDiceDo) {
    const DiceTally tally = ThrowAndCount(20240611, 3000);
    ExpectFair(tally, 0.125);
    RecordProperty("tally", tally.Describe());
}

// The count that sees a bias of 1%. Each face within 1% of its sixth is about two standard
// errors of 200,000 faces, so fair dice miss it for about one seed in four; the chi-square
// bounds are the ones that hold for any seed but one in a hundred.
TEST(DiceFairnessLong, AHundredThousandSeededThrowsAreFairDice) {
    const DiceTally tally = ThrowAndCount(1, 100000);
    ExpectFair(tally, 0.01);
    RecordProperty("tally", tally.Describe());
    std::cout << tally.Describe() << '\n';
}
