#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "game/content/ContentLoader.h"
#include "game/report/LandingChain.h"

namespace {

using aqar::BoardContent;
using aqar::Card_Action;
using aqar::CardDef;
using aqar::LandingChain;
using aqar::SquareType;

// 34 plain squares with the fixed layout facts (start 0, prison 24) and card squares at 10
// (luck) and 14 (court).
BoardContent PlainBoard() {
    BoardContent content;
    content.squares.resize(34);
    content.squares[0].squareType = SquareType::START;
    content.squares[24].squareType = SquareType::PRISON;
    content.squares[10].squareType = SquareType::LUCK;
    content.squares[14].squareType = SquareType::COURT;
    content.cardDeck.luckCards = {
        CardDef{aqar::Chance_Card_type::LUCK, {Card_Action::TELLEPORT}, {5}, "go"}};
    content.cardDeck.courtCards = {
        CardDef{aqar::Chance_Card_type::COURT, {Card_Action::JAIL}, {0}, "jail"},
        CardDef{aqar::Chance_Card_type::COURT, {Card_Action::CHANGE_BALANCE}, {-10}, "pay"}};
    return content;
}

TEST(LandingChain, EveryRowIsAChanceDistribution) {
    const LandingChain chain(aqar::ContentLoader::LoadEmbedded(), 0.7);
    for (int a = 0; a < chain.squares(); ++a) {
        const auto& row = chain.next(a);
        EXPECT_NEAR(std::accumulate(row.begin(), row.end(), 0.0), 1.0, 1e-12) << "square " << a;
    }
}

TEST(LandingChain, DiceCardsBusAndPrisonMoveTheTokenAsTheRulesDo) {
    const LandingChain chain(PlainBoard(), 0.0);
    // A plain square: the two dice's totals, 7 the likeliest.
    EXPECT_NEAR(chain.next(1)[8], 6.0 / 36, 1e-12);
    EXPECT_NEAR(chain.next(1)[3], 1.0 / 36, 1e-12);
    // The bus square doubles the move: only even distances from 4 to 24.
    EXPECT_NEAR(chain.next(17)[(17 + 4) % 34], 1.0 / 36, 1e-12);
    EXPECT_NEAR(chain.next(17)[(17 + 14) % 34], 6.0 / 36, 1e-12);
    EXPECT_EQ(chain.next(17)[(17 + 7) % 34], 0.0);
    // The only luck card always moves the token to square 5.
    EXPECT_NEAR(chain.next(10)[5], 1.0, 1e-12);
    // Half the court cards jail; the other half leaves the dice move from 14.
    EXPECT_NEAR(chain.next(14)[24], 0.5 + 0.5 * 3 / 36, 1e-12);  // or a 10 on the dice
    EXPECT_NEAR(chain.next(14)[21], 0.5 * 6 / 36, 1e-12);
    // A prisoner that never pays leaves only on a double: even distances, each 1/6.
    EXPECT_NEAR(chain.next(24)[(24 + 2) % 34], 1.0 / 6, 1e-12);
    EXPECT_EQ(chain.next(24)[(24 + 7) % 34], 0.0);
    // One that always pays moves by the plain dice.
    EXPECT_NEAR(LandingChain(PlainBoard(), 1.0).next(24)[(24 + 7) % 34], 6.0 / 36, 1e-12);
}

TEST(LandingChain, StationaryIsAFixedPointThatSumsToOne) {
    const LandingChain chain(aqar::ContentLoader::LoadEmbedded(), 0.9);
    const std::vector<double> pi = chain.Stationary();
    ASSERT_EQ(pi.size(), 34u);
    EXPECT_NEAR(std::accumulate(pi.begin(), pi.end(), 0.0), 1.0, 1e-12);
    for (int b = 0; b < chain.squares(); ++b) {
        double flow = 0;
        for (int a = 0; a < chain.squares(); ++a) flow += pi[a] * chain.next(a)[b];
        EXPECT_NEAR(flow, pi[b], 1e-12) << "square " << b;
        EXPECT_GE(pi[b], 0.0);
    }
}

TEST(LandingChain, ExpectedLandingsFollowEachTokensWalkFromTheStart) {
    const LandingChain chain(PlainBoard(), 1.0);
    // One token with one landing: the dice from square 0.
    const std::vector<double> one = chain.Expected({1});
    EXPECT_NEAR(one[7], 6.0 / 36, 1e-12);
    EXPECT_NEAR(std::accumulate(one.begin(), one.end(), 0.0), 1.0, 1e-12);
    // Four tokens, two of which landed twice: six landings in all.
    const std::vector<double> six = chain.Expected({4, 2});
    EXPECT_NEAR(std::accumulate(six.begin(), six.end(), 0.0), 6.0, 1e-12);
    // A long walk comes close to the long-run shares.
    const std::vector<double> walk = chain.Expected(std::vector<int>(4000, 1));
    const std::vector<double> pi = chain.Stationary();
    for (int i = 0; i < 34; ++i) EXPECT_NEAR(walk[i] / 4000, pi[i], 2e-3) << "square " << i;
}

TEST(LandingChain, ExpectedNextLandingsFollowEachMoveAndEachDraw) {
    const LandingChain chain(PlainBoard(), 1.0);
    std::vector<int> dice(34, 0), draws(34, 0);
    dice[0] = 2;  // two first moves from the start
    dice[1] = 1;
    draws[10] = 3;  // three luck cards: all go to square 5
    draws[14] = 4;  // four court cards: half of them jail
    const std::vector<double> expected = chain.ExpectedNext(dice, draws);
    // The dice moves land somewhere; of the draws only the moving cards make a landing.
    EXPECT_NEAR(std::accumulate(expected.begin(), expected.end(), 0.0), 3.0 + 3.0 + 2.0, 1e-12);
    // Square 5: the luck cards' three, a 5 from the start, a 4 from square 1.
    EXPECT_NEAR(expected[5], 3.0 + (2 * 4.0 + 3.0) / 36, 1e-12);
    EXPECT_NEAR(expected[24], 2.0, 1e-12);
    // A card square's next landing mixes its moving cards with the dice for the others.
    EXPECT_NEAR(chain.next(14)[21], 0.5 * 6 / 36, 1e-12);
    EXPECT_NEAR(chain.cardMove(14)[24], 0.5, 1e-12);
    EXPECT_NEAR(chain.diceMove(14)[21], 6.0 / 36, 1e-12);
}

}  // namespace
