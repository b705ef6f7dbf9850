/*
 * Reduces the statistics of many games to the ordered JSON that the report draws. SummariseRun
 * fills one object per run from the helpers here and in SummaryParts; CompareRuns takes two such
 * objects and subtracts the first from the second. Keys keep the order in which they are assigned,
 * so that order is part of the output. The comparison works on figures already rounded, and rounds
 * again.
 */
#include "game/report/RunSummary.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/report/SummaryParts.h"

namespace aqar {

namespace {
using json = nlohmann::ordered_json;

using summary::Round;

// A run without games gives 0 instead of a division by zero.
double PerGame(double total, std::size_t games) {
    return games ? total / static_cast<double>(games) : 0.0;
}

json IntervalJson(long long k, long long n) {
    const Interval i = WilsonInterval(k, n);
    return {{"wins", k}, {"share", Round(i.share)}, {"low", Round(i.low)}, {"high", Round(i.high)}};
}

// Bins of a width from 1, 2, 5 times a power of ten, about `bins` of them over the values.
json Histogram(const std::vector<int>& values, int bins = 20) {
    json out = json::array();
    if (values.empty()) return out;
    // Safe to dereference only after the check for empty values above.
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    // Goes through 1, 2, 5, 10, 20 and so on until `bins` bins cover the span. Turns from 3 to 130
    // span 128 values: 20 bins of 5 cover only 100, so the width becomes 10.
    int width = 1;
    for (int scale = 1; width * bins < *hi - *lo + 1; scale *= 10)
        for (int step : {1, 2, 5})
            if (width * bins < *hi - *lo + 1) width = step * scale;
    // Starts at a multiple of the width, so the bounds are round numbers. In the same example the
    // start is 0 and the last bin has index 13, covering 130 to 139.
    const int start = (*lo / width) * width;
    std::map<int, int> counts;
    for (int v : values) ++counts[(v - start) / width];
    const int last = (*hi - start) / width;
    // Empty bins are written with a count of 0, so the columns have no gaps.
    for (int b = 0; b <= last; ++b)
        out.push_back({{"from", start + b * width},
                       {"to", start + (b + 1) * width - 1},
                       {"count", counts.count(b) ? counts[b] : 0}});
    return out;
}

json Wins(const std::vector<GameStats>& games, const std::string& seats) {
    const long long n = static_cast<long long>(games.size());
    std::vector<long long> bySeat(seats.size(), 0);
    std::map<char, long long> byKind, seatsOfKind;
    json noWinner = json::array();
    for (const GameStats& g : games) {
        // A winner outside the seats counts as no winner, and the seed is kept so the game can be
        // found again. The game still counts in n, so the seats' shares need not add up to 1.
        if (g.winnerSeat < 0 || g.winnerSeat >= static_cast<int>(seats.size())) {
            noWinner.push_back(g.seed);
            continue;
        }
        ++bySeat[static_cast<std::size_t>(g.winnerSeat)];
        ++byKind[seats[static_cast<std::size_t>(g.winnerSeat)]];
    }
    for (char kind : seats) ++seatsOfKind[kind];
    json seatRows = json::array(), kindRows = json::array();
    for (std::size_t s = 0; s < seats.size(); ++s) {
        json row = {{"seat", s}, {"kind", std::string(1, seats[s])}};
        row.update(IntervalJson(bySeat[s], n));
        seatRows.push_back(row);
    }
    for (const auto& [kind, count] : seatsOfKind) {
        json row = {{"kind", std::string(1, kind)}, {"seats", count}};
        // The lookup creates a 0 for a kind that never won, so it still gets a row and an
        // interval.
        row.update(IntervalJson(byKind[kind], n));
        row["perSeat"] = Round(row["share"].get<double>() / static_cast<double>(count));
        kindRows.push_back(row);
    }
    return {{"bySeat", seatRows},
            {"byKind", kindRows},
            {"noWinner", noWinner.size()},
            {"noWinnerSeeds", noWinner}};
}

// The quantities are all in turns. Sorting is needed for the first and last elements; without
// games both are 0.
json Lengths(const std::vector<GameStats>& games) {
    std::vector<int> turns;
    for (const GameStats& g : games) turns.push_back(g.turns);
    std::vector<double> sorted(turns.begin(), turns.end());
    std::sort(sorted.begin(), sorted.end());
    return {{"min", sorted.empty() ? 0 : sorted.front()},
            {"median", Round(Quantile(sorted, 0.5), 2)},
            {"p90", Round(Quantile(sorted, 0.9), 2)},
            {"max", sorted.empty() ? 0 : sorted.back()},
            {"histogram", Histogram(turns)}};
}
json Bankruptcies(const std::vector<GameStats>& games) {
    std::vector<int> turns;
    // A negative bankruptTurn means the seat never went bankrupt. Turn 0 counts.
    for (const GameStats& g : games)
        for (const SeatStats& seat : g.seats)
            if (seat.bankruptTurn >= 0) turns.push_back(seat.bankruptTurn);
    // Stays in game order despite its name; Quantile sorts its own copy.
    std::vector<double> sorted(turns.begin(), turns.end());
    return {{"count", turns.size()},
            {"perGame", Round(PerGame(double(turns.size()), games.size()), 3)},
            {"median", Round(Quantile(sorted, 0.5), 2)},
            {"p10", Round(Quantile(sorted, 0.1), 2)},
            {"p90", Round(Quantile(sorted, 0.9), 2)},
            {"histogram", Histogram(turns)}};
}

// Every known key, zeros included, so a run shows what never happened; then any other keys.
json PerGameCounts(const std::vector<GameStats>& games,
                   std::map<std::string, int> GameStats::*field,
                   const std::vector<std::string>& known) {
    std::map<std::string, long long> totals;
    for (const GameStats& g : games)
        for (const auto& [key, count] : g.*field) totals[key] += count;
    json out;
    // Looking up a known key adds it with 0 when no game had it. The second loop then appends the
    // remaining keys in alphabetical order.
    for (const std::string& key : known)
        out[key] = Round(PerGame(double(totals[key]), games.size()), 3);
    for (const auto& [key, total] : totals)
        if (!out.contains(key)) out[key] = Round(PerGame(double(total), games.size()), 3);
    return out;
}

// This order is also the order of the bars on the page.
const std::vector<std::string> kActions{
    "purchases",         "auctions",       "auctionSales", "trades",        "upgrades",
    "mortgages",         "redemptions",    "fundraisings", "bankruptcies",  "luckCards",
    "courtCards",        "prisonEntries",  "bailPaid",     "jailCardsUsed", "rolledOut",
    "prisonTurnsStayed", "clubMemberships"};
const std::vector<std::string> kCardKinds{"gain", "pay", "move", "prison", "skip", "jailCard"};
}  // namespace

json SummariseRun(const std::vector<GameStats>& games, const BoardContent& content,
                  const RunInfo& info) {
    json out;
    out["label"] = info.label;
    out["games"] = games.size();
    out["firstSeed"] = info.firstSeed;
    // Taken from the last element, so the games must come in seed order. Without games it repeats
    // the first seed.
    out["lastSeed"] = games.empty() ? info.firstSeed : games.back().seed;
    out["seats"] = info.seats;
    out["wins"] = Wins(games, info.seats);
    out["length"] = Lengths(games);
    out["landings"] = summary::Landings(games, content);
    out["rent"] = summary::Rent(games, content);
    out["money"] = summary::Money(games);
    out["bankruptcies"] = Bankruptcies(games);
    out["actions"] = PerGameCounts(games, &GameStats::actions, kActions);
    out["cards"] = PerGameCounts(games, &GameStats::cards, kCardKinds);
    return out;
}

json CompareRuns(const json& base, const json& other) {
    json out;
    json seats = json::array();
    for (std::size_t s = 0; s < base["wins"]["bySeat"].size() && s < other["wins"]["bySeat"].size();
         ++s)
        seats.push_back(Round(other["wins"]["bySeat"][s]["share"].get<double>() -
                              base["wins"]["bySeat"][s]["share"].get<double>()));
    out["winShareBySeat"] = seats;
    for (const char* key : {"median", "p90"})
        out["length"][key] =
            Round(other["length"][key].get<double>() - base["length"][key].get<double>(), 2);
    json squares = json::array();
    const json& a = base["landings"]["squares"];
    const json& b = other["landings"]["squares"];
    // Squares are paired by position, up to the shorter list.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        squares.push_back(Round(b[i]["share"].get<double>() - a[i]["share"].get<double>()));
    out["landingShareBySquare"] = squares;
    json rent;
    // Groups are matched by key, not position, and one found in a single run is left out.
    for (const json& g : base["rent"])
        for (const json& h : other["rent"])
            if (g["group"] == h["group"])
                rent[g["group"].get<std::string>()] =
                    Round(h["rentPerGame"].get<double>() - g["rentPerGame"].get<double>(), 2);
    out["rentPerGameByGroup"] = rent;
    json actions;
    // A key absent from the base counts as 0 there; a key only the base has is not listed.
    for (const auto& [key, value] : other["actions"].items())
        actions[key] = Round(value.get<double>() - base["actions"].value(key, 0.0), 3);
    out["actionsPerGame"] = actions;
    return out;
}

// Wilson's 95% interval for k wins in n games. Unlike the plain normal interval it keeps a width
// at the extremes: 0 wins in 10 gives 0 to about 0.28. The clamps catch rounding errors beyond 0
// and 1.
Interval WilsonInterval(long long k, long long n) {
    if (n <= 0) return {};
    const double z = 1.959963984540054, nn = static_cast<double>(n);
    const double p = static_cast<double>(k) / nn;
    const double denom = 1 + z * z / nn;
    const double centre = (p + z * z / (2 * nn)) / denom;
    const double half = z * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn)) / denom;
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Interpolates between the two nearest ranks. For 10, 20, 40 and q = 0.9 the position is 1.8,
// giving 20 + 0.8 * 20 = 36. The min on `above` keeps q = 1 within the array.
double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double at = std::clamp(q, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const std::size_t below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

}  // namespace aqar
