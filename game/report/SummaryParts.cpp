/*
 * Builds three sections of a run's summary as JSON from the tallies of its games. Landings first
 * works out how often prison turns were bought out, builds the landing chain with that share, and
 * sets the counted landings beside what the chain gives. Rent folds the squares into groups and
 * compares income with spending, while Money cuts across the games at chosen turns. Figures are
 * summed in full and rounded only as they are written to the JSON.
 */
#include "game/report/SummaryParts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "game/report/LandingChain.h"
#include "game/report/ReportNames.h"
#include "game/report/RunSummary.h"

namespace aqar::summary {

namespace {
using json = nlohmann::ordered_json;

long long Action(const GameStats& g, const char* key) {
    auto found = g.actions.find(key);
    return found == g.actions.end() ? 0 : found->second;
}

// The share of prison turns that paid their way out (bail or a jail card), over the run.
double PayShare(const std::vector<GameStats>& games) {
    long long paid = 0, rolled = 0;
    for (const GameStats& g : games) {
        paid += Action(g, "bailPaid") + Action(g, "jailCardsUsed");
        rolled += Action(g, "rolledOut") + Action(g, "prisonTurnsStayed");
    }
    // Four paid turns against six rolled ones give 0.4. With no prison turns at all the share is
    // 1.
    return paid + rolled > 0 ? static_cast<double>(paid) / static_cast<double>(paid + rolled) : 1.0;
}

// error is the standard error of the mean over the games, the unit in which Landings measures z.
struct Difference {  // of a square's landings per game from the expected ones
    double mean = 0, error = 0;
};

std::vector<Difference> Differences(const std::vector<GameStats>& games, const LandingChain& chain,
                                    std::size_t squares) {
    std::vector<double> sum(squares, 0.0), sumSq(squares, 0.0);
    for (const GameStats& g : games) {
        // The expectation comes from this game's own moves and draws, so the difference is taken
        // game by game and its spread over the games can be measured.
        const std::vector<double> expected = chain.ExpectedNext(g.diceMoves, g.draws);
        for (std::size_t i = 0; i < squares && i < g.landings.size(); ++i) {
            const double d = g.landings[i] - expected[i];
            sum[i] += d;
            sumSq[i] += d * d;
        }
    }
    const double n = static_cast<double>(games.size());
    std::vector<Difference> out(squares);
    for (std::size_t i = 0; i < squares && n > 1; ++i) {
        const double mean = sum[i] / n;
        // Sample variance from running sums: differences 1 and 3 give a mean of 2, a variance of
        // (10 - 8) / 1 = 2 and an error of 1. Rounding can push the numerator just below 0, which
        // sqrt must not see. With fewer than two games the loop is skipped and the zeros stay.
        const double variance = std::max(0.0, (sumSq[i] - n * mean * mean) / (n - 1));
        out[i] = {mean, std::sqrt(variance / n)};
    }
    return out;
}

void AddRanks(json& rows) {
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices, so the rows themselves stay in board order. Shares 0.02, 0.05 and 0.03 get
    // ranks 3, 1 and 2, and of equal shares the lower square ranks first. The shares must already
    // be in the rows.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return rows[a]["share"].get<double>() > rows[b]["share"].get<double>();
    });
    for (std::size_t r = 0; r < order.size(); ++r) rows[order[r]]["rank"] = r + 1;
}
}  // namespace

double Round(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(x * scale) / scale;
}

json Quantiles(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    json out;
    for (auto [name, q] :
         {std::pair{"p10", 0.10}, {"p25", 0.25}, {"median", 0.5}, {"p75", 0.75}, {"p90", 0.90}})
        out[name] = Round(Quantile(values, q), 2);
    return out;
}

json Landings(const std::vector<GameStats>& games, const BoardContent& content) {
    const std::size_t squares = content.squares.size();
    const double payShare = PayShare(games);
    const LandingChain chain(content, payShare);
    const std::vector<double> exact = chain.Stationary();
    const std::vector<Difference> diff = Differences(games, chain, squares);
    std::vector<long long> counts(squares, 0);
    long long total = 0;
    for (const GameStats& g : games)
        for (std::size_t i = 0; i < squares && i < g.landings.size(); ++i) {
            counts[i] += g.landings[i];
            total += g.landings[i];
        }
    json rows = json::array();
    double worst = 0;
    for (std::size_t i = 0; i < squares; ++i) {
        // With no spread z is 0 instead of a division by zero, and such a square cannot become the
        // worst.
        const double z = diff[i].error > 0 ? diff[i].mean / diff[i].error : 0.0;
        worst = std::max(worst, std::abs(z));
        // perGame less the mean difference is the mean expectation: 2.5 landings with a mean
        // difference of 0.2 give 2.3 expected.
        rows.push_back(
            {{"square", i},
             {"type", report::SquareTypeKey(content.squares[i].squareType)},
             {"name", report::SquareLabel(content.squares[i])},
             {"landings", counts[i]},
             {"share", Round(total ? double(counts[i]) / double(total) : 0.0)},
             {"exact", Round(exact[i])},
             {"perGame", Round(games.empty() ? 0.0 : double(counts[i]) / double(games.size()), 3)},
             {"expectedPerGame",
              Round(games.empty() ? 0.0 : double(counts[i]) / double(games.size()) - diff[i].mean,
                    3)},
             {"z", Round(z, 2)}});
    }
    AddRanks(rows);
    return {{"total", total},
            {"payShare", Round(payShare, 4)},
            {"maxAbsZ", Round(worst, 2)},
            {"squares", rows}};
}

namespace {
struct Group {
    std::string key;
    json squares = json::array();
    long long rent = 0, invested = 0, listPrice = 0, addonPrice = 0, landings = 0;
};

// The colour groups in board order, then the gas stations, with the run's totals.
std::vector<Group> Groups(const std::vector<GameStats>& games, const BoardContent& content) {
    std::vector<Group> groups;
    // Groups stand in the order the board first shows them. The returned reference holds only
    // until another group is added, since that may move the vector's contents.
    auto groupOf = [&](const std::string& key) -> Group& {
        for (Group& g : groups)
            if (g.key == key) return g;
        groups.push_back({key});
        return groups.back();
    };
    for (std::size_t i = 0; i < content.squares.size(); ++i) {
        const SquareDef& square = content.squares[i];
        if (!square.property) continue;
        Group& g = groupOf(square.squareType == SquareType::GAS_STATION
                               ? "GAS"
                               : report::GroupKey(square.property->propertyColor));
        g.squares.push_back(i);
        g.listPrice += square.property->price;
        g.addonPrice +=
            square.squareType == SquareType::PROPERTY ? square.property->marketPrice : 0;
        for (const GameStats& game : games) {
            if (i < game.rent.size()) g.rent += game.rent[i];
            if (i < game.invested.size()) g.invested += game.invested[i];
            if (i < game.landings.size()) g.landings += game.landings[i];
        }
    }
    // Stable, so the colour groups keep their board order while the stations go last.
    std::stable_partition(groups.begin(), groups.end(),
                          [](const Group& g) { return g.key != "GAS"; });
    return groups;
}
}  // namespace

json Rent(const std::vector<GameStats>& games, const BoardContent& content) {
    json rows = json::array();
    // At least 1, so a run without games gives zeros.
    const double n = std::max<double>(1.0, static_cast<double>(games.size()));
    // The return is rent over money invested for the whole run: 300 against 1200 gives 0.25. A
    // group with nothing invested gets null, which keeps it apart from one that earned nothing.
    for (const Group& g : Groups(games, content))
        rows.push_back(
            {{"group", g.key},
             {"label", report::GroupLabel(g.key)},
             {"colour", report::GroupColour(g.key)},
             {"squares", g.squares},
             {"listPrice", g.listPrice},
             {"addonPrice", g.addonPrice},
             {"rentPerGame", Round(g.rent / n, 2)},
             {"investedPerGame", Round(g.invested / n, 2)},
             {"landingsPerGame", Round(g.landings / n, 3)},
             {"return", g.invested > 0 ? json(Round(double(g.rent) / double(g.invested), 4))
                                       : json(nullptr)}});
    return rows;
}

// Cash and net worth of the seats still playing, turn by turn, while at least a tenth of the
// games still run; at most about 150 points.
json Money(const std::vector<GameStats>& games) {
    std::vector<int> lengths;
    for (const GameStats& g : games) lengths.push_back(g.turns);
    std::sort(lengths.begin(), lengths.end(), std::greater<int>());
    // With 100 games keep is 10, and the tenth longest length is the last turn that ten games
    // reached. Fewer than 20 games give 1, the longest game.
    const std::size_t keep = std::max<std::size_t>(1, games.size() / 10);
    const int last = lengths.size() >= keep ? lengths[keep - 1] : 0;
    // Rounds up: 400 turns give a step of 549 / 150 = 3 and so 134 points, while up to 150 turns
    // are shown one by one.
    const int step = std::max(1, (last + 149) / 150);
    json rows = json::array();
    for (int t = 0; t < last; t += step) {
        std::vector<double> cash, worth;
        // A seat's list stops growing at its bankruptcy, so the size check drops seats that are
        // out as well as games that are over.
        for (const GameStats& g : games)
            for (const SeatStats& seat : g.seats)
                if (t < static_cast<int>(seat.cash.size())) {
                    cash.push_back(seat.cash[static_cast<std::size_t>(t)]);
                    worth.push_back(seat.worth[static_cast<std::size_t>(t)]);
                }
        if (cash.empty()) continue;
        rows.push_back({{"turn", t + 1},
                        {"players", cash.size()},
                        {"cash", Quantiles(cash)},
                        {"worth", Quantiles(worth)}});
    }
    return rows;
}

}  // namespace aqar::summary
