#pragma once
// Where tokens land, computed exactly from the board's movement rules as a Markov chain whose
// state is the square of a token's last landing: two fair dice; twice the total from the
// double-move square; a luck or court card drawn uniformly from its whole deck, a card that
// moves the token giving the next landing at its target; a landing on the prison square jails,
// and a prisoner's turn either pays its way out (bail or a jail card) and moves by the dice, or
// rolls and moves only on a double, or stays without landing. Only the share of prison turns
// that pay is not a movement rule (computer players pay when they can): it is a parameter.

#include <vector>

#include "game/content/ContentDefs.h"

namespace aqar {

class LandingChain {
  public:
    // payShare: the chance that a prisoner's turn pays its way out.
    explicit LandingChain(const BoardContent& content, double payShare = 1.0);

    int squares() const { return static_cast<int>(next_.size()); }
    // next(a)[b]: the chance that the landing after one on a is on b.
    const std::vector<double>& next(int a) const { return next_[static_cast<std::size_t>(a)]; }
    // The first landing of a token from the start square.
    const std::vector<double>& first() const { return first_; }
    // The share of all landings on each square in the long run.
    std::vector<double> Stationary() const;
    // Expected landings on each square of tokens that start on square 0, where depth[t]
    // tokens made more than t landings.
    std::vector<double> Expected(const std::vector<int>& depth) const;

  private:
    std::vector<double> DiceMove(int from, bool doublesOnly) const;
    std::vector<double> AfterLanding(int square, const BoardContent& content,
                                     double payShare) const;

    int prison_ = 24;
    std::vector<std::vector<double>> next_;
    std::vector<double> first_;
};

}  // namespace aqar
