/*
 * Builds, for each square, the chances of where a token lands next, and answers questions about
 * long or counted walks from them. The constructor fills three tables: dice moves, card moves, and
 * the two combined. Stationary and Expected work on the combined table, while ExpectedNext weighs
 * the dice and card tables separately. The queries change nothing, so they can run in any order.
 */
#include "game/report/LandingChain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "game/board/Board.h"
#include "game/board/ChanceCard.h"

namespace aqar {

namespace {
using Row = std::vector<double>;

// The row must be at least as long as the target, since only the target's size is checked.
void AddScaled(Row& into, const Row& row, double weight) {
    for (std::size_t i = 0; i < into.size(); ++i) into[i] += weight * row[i];
}

// The card's last move decides where the token slides to; -1 when it does not move.
int CardTarget(const CardDef& card, int squares) {
    int target = -1;
    for (std::size_t i = 0; i < card.actions.size(); ++i) {
        // A missing argument counts as 0, so such a teleport goes to the start square.
        const int arg = i < card.args.size() ? card.args[i] : 0;
        if (card.actions[i] == Card_Action::TELLEPORT)
            target = ((arg % squares) + squares) % squares;
        if (card.actions[i] == Card_Action::JAIL) target = ChanceCard::prisonSquare % squares;
    }
    return target;
}
}  // namespace

LandingChain::LandingChain(const BoardContent& content, double payShare) {
    const int n = static_cast<int>(content.squares.size());
    // An empty board leaves the tables empty, and the queries over the whole board then return
    // empty vectors.
    if (n == 0) return;
    prison_ = ChanceCard::prisonSquare % n;
    // Sized before any row is computed, because DiceMove, PrisonExit and CardMoves take the board
    // size from next_ through squares().
    next_.resize(static_cast<std::size_t>(n));
    dice_.resize(static_cast<std::size_t>(n));
    cards_.resize(static_cast<std::size_t>(n));
    for (int s = 0; s < n; ++s) {
        const auto at = static_cast<std::size_t>(s);
        const bool jailed = content.squares[at].squareType == SquareType::PRISON;
        dice_[at] = jailed ? PrisonExit(s, payShare) : DiceMove(s, false);
        cards_[at] = CardMoves(s, content);
        // The cards that move nothing leave the token to the dice.
        double moved = 0;
        for (double p : cards_[at]) moved += p;
        next_[at] = cards_[at];
        // If a quarter of the deck moves the token, the dice row is added with weight 0.75, so the
        // combined row still sums to one.
        AddScaled(next_[at], dice_[at], 1.0 - moved);
    }
    first_ = dice_[0];
}

Row LandingChain::DiceMove(int from, bool doublesOnly) const {
    const int n = squares();
    Row row(static_cast<std::size_t>(n), 0.0);
    const int factor = from == Board::doubleMoveSquare ? 2 : 1;
    // Either way the chances sum to one: 36 ordered rolls of 1/36, or six doubles of 1/6 each
    // given that a double was rolled.
    const double each = doublesOnly ? 1.0 / 6 : 1.0 / 36;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            if (doublesOnly && a != b) continue;
            // Added rather than assigned, as several rolls reach the same square: a total of 4
            // comes from 1+3, 2+2 and 3+1.
            row[static_cast<std::size_t>((from + factor * (a + b)) % n)] += each;
        }
    return row;
}

// Turns that stay make no landing: the next landing is the way out, paid or by a double.
Row LandingChain::PrisonExit(int square, double payShare) const {
    // Dividing by the sum leaves out the turns that stay. With payShare 0.4, pay is 0.4 and
    // doubleOut 0.1, so the weights are 0.8 and 0.2. The sum is at least 1/6, so the division is
    // defined even when nobody pays.
    const double pay = std::clamp(payShare, 0.0, 1.0), doubleOut = (1.0 - pay) / 6.0;
    Row row(static_cast<std::size_t>(squares()), 0.0);
    AddScaled(row, DiceMove(square, false), pay / (pay + doubleOut));
    AddScaled(row, DiceMove(square, true), doubleOut / (pay + doubleOut));
    return row;
}

Row LandingChain::CardMoves(int square, const BoardContent& content) const {
    const int n = squares();
    Row row(static_cast<std::size_t>(n), 0.0);
    const SquareType type = content.squares[static_cast<std::size_t>(square)].squareType;
    if (type != SquareType::LUCK && type != SquareType::COURT) return row;
    const auto& deck =
        type == SquareType::LUCK ? content.cardDeck.luckCards : content.cardDeck.courtCards;
    for (const CardDef& card : deck) {
        const int target = CardTarget(card, n);
        // Cards with the same target add up, and cards that stay add nothing, so this row may sum
        // to less than one.
        if (target >= 0)
            row[static_cast<std::size_t>(target)] += 1.0 / static_cast<double>(deck.size());
    }
    return row;
}

// Solves pi = pi P with the weights summing to one, by Gaussian elimination with pivoting.
std::vector<double> LandingChain::Stationary() const {
    const std::size_t n = next_.size();
    if (n == 0) return {};
    std::vector<Row> m(n, Row(n + 1, 0.0));
    for (std::size_t j = 0; j < n; ++j) {  // equation j: sum_i pi_i (P_ij - [i==j]) = 0
        for (std::size_t i = 0; i < n; ++i) m[j][i] = next_[i][j] - (i == j ? 1.0 : 0.0);
    }
    // Each row of P sums to one, so the equations add up to zero and the last can give way to the
    // condition that the weights sum to one.
    for (std::size_t i = 0; i < n; ++i) m[n - 1][i] = 1.0;  // one equation is redundant
    m[n - 1][n] = 1.0;
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(m[r][c]) > std::abs(m[pivot][c])) pivot = r;
        std::swap(m[c], m[pivot]);
        if (std::abs(m[c][c]) < 1e-300) continue;
        // Rows above the pivot are cleared as well as those below, so each weight can be read off
        // the diagonal without back substitution.
        for (std::size_t r = 0; r < n; ++r) {
            if (r == c || m[r][c] == 0.0) continue;
            const double f = m[r][c] / m[c][c];
            for (std::size_t k = c; k <= n; ++k) m[r][k] -= f * m[c][k];
        }
    }
    Row pi(n, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        pi[i] = std::abs(m[i][i]) < 1e-300 ? 0.0 : m[i][n] / m[i][i];
    return pi;
}

std::vector<double> LandingChain::Expected(const std::vector<int>& depth) const {
    const std::size_t n = next_.size();
    Row expected(n, 0.0);
    if (n == 0) return expected;
    Row at = first_;
    for (std::size_t t = 0; t < depth.size(); ++t) {
        // Here at holds the chances of landing number t + 1. With depth {4, 1}, the result is four
        // times the first landing's row plus once the second's.
        AddScaled(expected, at, depth[t]);
        Row after(n, 0.0);
        for (std::size_t a = 0; a < n; ++a)
            if (at[a] > 0) AddScaled(after, next_[a], at[a]);
        at = std::move(after);
    }
    return expected;
}

std::vector<double> LandingChain::ExpectedNext(const std::vector<int>& diceMoves,
                                               const std::vector<int>& draws) const {
    Row expected(next_.size(), 0.0);
    for (std::size_t a = 0; a < next_.size(); ++a) {
        // The vectors may be shorter than the board; squares past their end count as zero.
        if (a < diceMoves.size() && diceMoves[a] > 0) AddScaled(expected, dice_[a], diceMoves[a]);
        if (a < draws.size() && draws[a] > 0) AddScaled(expected, cards_[a], draws[a]);
    }
    return expected;
}

}  // namespace aqar
