#pragma once
// Counts of many seeded throws of the board scene's dice, with the statistics that tell fair
// dice from biased ones: face shares, and chi-square of the faces, the totals and of the two
// dice's independence.

#include <array>
#include <string>

namespace dicetest {

struct DiceTally {
    int throws = 0;
    int announced = 0;
    int timeouts = 0;                           // throws taken as they lay at the timeout
    std::array<int, 7> faces{};                 // both dice together, by face value
    std::array<int, 13> totals{};               // announced totals
    std::array<std::array<int, 7>, 7> pairs{};  // [first die][second die]
    std::array<int, 7> firstDie{};
    std::array<int, 7> secondDie{};

    double FaceShare(int face) const;
    // 5 degrees of freedom, both dice's faces counted together.
    double FaceChiSquare() const;
    // 10 degrees of freedom, against two fair dice.
    double TotalChiSquare() const;
    // 25 degrees of freedom: the pairs against the product of each die's own shares.
    double IndependenceChiSquare() const;
    std::string Describe() const;
};

// Throws the dice through the controller `throws` times from the seed, counting what each
// announcement says. The presentation is cut to nothing and the board left out (the dice's
// tray is closed, they never meet it) so the count runs fast; the throw, the rest and the
// reading are the game's own.
DiceTally ThrowAndCount(unsigned seed, int throws);

// Chi-square 1% limits.
inline constexpr double kChiSquare5Dof = 15.086;
inline constexpr double kChiSquare10Dof = 23.209;
inline constexpr double kChiSquare23Dof = 41.638;
inline constexpr double kChiSquare25Dof = 44.314;

}  // namespace dicetest
