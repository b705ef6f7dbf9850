/*
 * Turns the finished rows of a run into figures and writes them in two forms, text and JSON. Both
 * writers take their numbers from the same helpers, so the two agree: WinsBySeat counts,
 * WilsonShare puts an interval round each count, and Turns ranks the lengths of won games. Each
 * row falls into exactly one group: won, Unfinished or Failed. Nothing here keeps state between
 * calls or changes the run.
 */
#include "app/SimulateReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace aqar {

namespace {

using json = nlohmann::ordered_json;

struct TurnFigures {
    int min = 0, median = 0, p90 = 0, max = 0;
    bool any = false;
};

// Over the games that ended with a winner: a capped game's count says only where the cap was.
TurnFigures Turns(const std::vector<SimulatedGame>& games) {
    std::vector<int> turns;
    for (const SimulatedGame& g : games)
        if (g.outcome == GameOutcome::WINNER) turns.push_back(g.turns);
    TurnFigures f;
    // Without this return an empty list would reach front(), and clamp would get an upper bound of
    // 0 under its lower bound of 1; both are undefined.
    if (turns.empty()) return f;
    std::sort(turns.begin(), turns.end());
    // Nearest rank: the value at place ceil(share * count), counted from 1, so each figure is the
    // length of a real game and not a mean of two. For 10, 20, 30, 40 the median is place 2,
    // giving 20, and p90 is place ceil(3.6) = 4, giving 40.
    auto rank = [&](double share) {
        const auto at =
            static_cast<std::size_t>(std::ceil(share * static_cast<double>(turns.size())));
        return turns[std::clamp<std::size_t>(at, 1, turns.size()) - 1];
    };
    f = {turns.front(), rank(0.5), rank(0.9), turns.back(), true};
    return f;
}

// A winner row whose seat lies outside run.seats is counted for no seat, which keeps the index in
// range.
std::vector<int> WinsBySeat(const RunSummary& run) {
    std::vector<int> wins(run.seats.size(), 0);
    for (const SimulatedGame& g : run.games)
        if (g.outcome == GameOutcome::WINNER && g.winnerSeat >= 0 &&
            g.winnerSeat < static_cast<int>(wins.size()))
            ++wins[static_cast<std::size_t>(g.winnerSeat)];
    return wins;
}

// Tests by exclusion, so an outcome added to the enum counts as unfinished until it is excluded
// here.
bool Unfinished(const SimulatedGame& g) {
    return g.outcome != GameOutcome::WINNER && g.outcome != GameOutcome::CRASHED &&
           g.outcome != GameOutcome::TIMED_OUT;
}

bool Failed(const SimulatedGame& g) {
    return g.outcome == GameOutcome::CRASHED || g.outcome == GameOutcome::TIMED_OUT;
}

std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100.0);
    return text;
}

// Failed games count too. A run with no measured time gives 0 instead of a division by zero.
double GamesPerSecond(const RunSummary& run) {
    return run.wallSeconds > 0 ? static_cast<double>(run.games.size()) / run.wallSeconds : 0.0;
}

// The seat, not the outcome, decides whether winnerSeat and winner are null. Both arms are wrapped
// in json because the conditional needs one common type.
json Row(const SimulatedGame& g) {
    json row = {{"seed", g.seed},
                {"seats", g.seats},
                {"outcome", OutcomeName(g.outcome)},
                {"winnerSeat", g.winnerSeat >= 0 ? json(g.winnerSeat) : json(nullptr)},
                {"winner", g.winnerSeat >= 0 ? json(g.winner) : json(nullptr)},
                {"turns", g.turns},
                {"frames", g.frames},
                {"bankruptcies", g.bankruptcies}};
    if (!g.crash.empty()) row["crash"] = g.crash;
    return row;
}

}  // namespace

// Both summaries print these words, so changing one changes the JSON as well.
const char* OutcomeName(GameOutcome outcome) {
    switch (outcome) {
        case GameOutcome::WINNER:
            return "winner";
        case GameOutcome::TURN_CAP:
            return "turn-cap";
        case GameOutcome::FRAME_CAP:
            return "frame-cap";
        case GameOutcome::STALLED:
            return "stalled";
        case GameOutcome::CRASHED:
            return "crashed";
        case GameOutcome::TIMED_OUT:
            return "timed-out";
    }
    return "?";
}

Share WilsonShare(int hits, int total) {
    if (total <= 0) return {};
    // n is a double so that hits / n keeps its fraction. For 5 hits of 10 the interval is about
    // 0.237 to 0.763.
    const double n = total, p = hits / n, z = 1.959963984540054, z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    // At no hits or all hits the bound is exactly 0 or 1; rounding would leave a hair off it.
    const double low = hits <= 0 ? 0.0 : std::max(0.0, centre - half);
    // With 0 hits of 10, high is still about 0.278: a few games without a win do not prove a share
    // of zero.
    const double high = hits >= total ? 1.0 : std::min(1.0, centre + half);
    return {p, low, high};
}

void WriteSummaryText(const RunSummary& run, std::ostream& out) {
    const int n = static_cast<int>(run.games.size());
    // The last seed is worked out, not read from the rows, so it relies on consecutive seeds: 100
    // games from seed 1 end at 100. max(n, 1) makes an empty run show the first seed twice, not
    // the one below it.
    out << "games " << n << " (seats " << run.seats << ", seeds " << run.firstSeed << " to "
        << run.firstSeed + static_cast<std::uint64_t>(std::max(n, 1) - 1) << ", dice " << run.dice
        << ")\n";
    out << "wins by seat (share, 95% interval):\n";
    const std::vector<int> wins = WinsBySeat(run);
    for (std::size_t seat = 0; seat < wins.size(); ++seat) {
        // The total is every game, unfinished and failed ones included, so the shares can add up
        // to less than 100%.
        const Share s = WilsonShare(wins[seat], n);
        out << "  seat " << seat << " " << run.seats[seat] << ": " << wins[seat] << "  "
            << Percent(s.share) << "  [" << Percent(s.low) << ", " << Percent(s.high) << "]\n";
    }
    const TurnFigures t = Turns(run.games);
    if (t.any)
        out << "turns of won games: min " << t.min << ", median " << t.median << ", p90 " << t.p90
            << ", max " << t.max << "\n";
    std::vector<const SimulatedGame*> unfinished, failed;
    for (const SimulatedGame& g : run.games) {
        if (Unfinished(g)) unfinished.push_back(&g);
        if (Failed(g)) failed.push_back(&g);
    }
    // The count is printed even at 0, then without brackets. Otherwise the first entry opens the
    // bracket and the last closes it, as in 2 (seed 3 turn-cap, seed 9 stalled).
    out << "games without a winner: " << unfinished.size();
    for (std::size_t i = 0; i < unfinished.size(); ++i)
        out << (i ? ", " : " (") << "seed " << unfinished[i]->seed << " "
            << OutcomeName(unfinished[i]->outcome) << (i + 1 == unfinished.size() ? ")" : "");
    out << "\n";
    if (!failed.empty()) {
        out << "games that crashed: " << failed.size();
        for (std::size_t i = 0; i < failed.size(); ++i)
            out << (i ? ", " : " (") << "seed " << failed[i]->seed << " "
                << (failed[i]->crash.empty() ? OutcomeName(failed[i]->outcome) : failed[i]->crash)
                << (i + 1 == failed.size() ? ")" : "");
        out << "\n";
    }
    char figures[96];
    std::snprintf(figures, sizeof figures, "wall time %.2f s, %.1f games/s on %d job%s\n",
                  run.wallSeconds, GamesPerSecond(run), run.jobs, run.jobs == 1 ? "" : "s");
    out << figures;
}

void WriteSummaryJson(const RunSummary& run, std::ostream& out) {
    const int n = static_cast<int>(run.games.size());
    json wins = json::array();
    const std::vector<int> counts = WinsBySeat(run);
    for (std::size_t seat = 0; seat < counts.size(); ++seat) {
        const Share s = WilsonShare(counts[seat], n);
        wins.push_back({{"seat", seat},
                        {"wins", counts[seat]},
                        {"share", s.share},
                        {"low95", s.low},
                        {"high95", s.high}});
    }
    const TurnFigures t = Turns(run.games);
    json turns = t.any ? json{{"min", t.min}, {"median", t.median}, {"p90", t.p90}, {"max", t.max}}
                       : json(nullptr);
    // Made as arrays from the start, since a default json that gets no entries would be written as
    // null and not as [].
    json unfinished = json::array(), failed = json::array(), rows = json::array();
    for (const SimulatedGame& g : run.games) {
        if (Unfinished(g)) unfinished.push_back(g.seed);
        if (Failed(g)) failed.push_back(g.seed);
        rows.push_back(Row(g));
    }
    json doc = {{"games", n},
                {"seats", run.seats},
                {"firstSeed", run.firstSeed},
                {"dice", run.dice},
                {"maxTurns", run.maxTurns},
                {"jobs", run.jobs},
                {"wins", wins},
                {"turnsOfWonGames", turns},
                {"withoutWinner", unfinished},
                {"crashed", failed},
                {"wallSeconds", run.wallSeconds},
                {"gamesPerSecond", GamesPerSecond(run)},
                {"rows", rows}};
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw and lose the
    // whole summary.
    out << doc.dump(1, ' ', false, json::error_handler_t::replace) << "\n";
}

}  // namespace aqar
