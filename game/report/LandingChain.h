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
    // tokens made more than t landings. Tokens that stop (a bankruptcy) after a landing on a
    // dangerous square bend this a little: the survivors' walks are not the average walk.
    std::vector<double> Expected(const std::vector<int>& depth) const;
    // Where a dice move from a lands (from the prison: the way out), and where the cards drawn
    // on a send the token (the moving cards' shares; the rest of the deck moves nothing).
    const std::vector<double>& diceMove(int a) const { return dice_[static_cast<std::size_t>(a)]; }
    const std::vector<double>& cardMove(int a) const { return cards_[static_cast<std::size_t>(a)]; }
    // Expected landings on each square of diceMoves[a] dice moves and draws[a] cards drawn on
    // each square a. Exact however tokens stop: a token stops or goes on before each move is
    // drawn, and a card's move lands the token before anything else can happen.
    std::vector<double> ExpectedNext(const std::vector<int>& diceMoves,
                                     const std::vector<int>& draws) const;

  private:
    std::vector<double> DiceMove(int from, bool doublesOnly) const;
    std::vector<double> PrisonExit(int square, double payShare) const;
    std::vector<double> CardMoves(int square, const BoardContent& content) const;

    int prison_ = 24;
    std::vector<std::vector<double>> next_, dice_, cards_;
    std::vector<double> first_;
};

}  // namespace aqar
