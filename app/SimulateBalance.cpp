/*
 * Carries the counts of each game from its own process into one balance report. In the game's
 * process StatsLine turns the collector's counts into a line of JSON; in the parent ParseStatsLine
 * reads it back from the game's row, and WriteSimulationReport gathers the counts by seed and
 * writes the report. CheckBalanceOptions belongs before the games, so that a bad folder is refused
 * before time is spent on them.
 */
#include "app/SimulateBalance.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/BalanceReport.h"
#include "app/ContentCommand.h"
#include "app/SimulateReport.h"
#include "game/content/ContentError.h"
#include "game/report/StatsCollector.h"

namespace aqar {

void AddBalanceOptions(CLI::App& simulate, BalanceOptions& options) {
    simulate.add_option("--report", options.report,
                        "Write a balance report (report.html, summary.json, board-heat.png) here");
    simulate.add_option("--against", options.against,
                        "With --report: play the same seeds on this content folder too and "
                        "compare");
}

bool CheckBalanceOptions(const BalanceOptions& options, std::optional<BoardContent>* against,
                         std::ostream& err) {
    if (options.against && !options.report) {
        err << "aqar simulate: --against compares in a report: give --report DIR too\n";
        return false;
    }
    if (!options.report) return true;
    std::string error;
    if (!CanWriteReport(*options.report, &error)) {
        err << "aqar simulate: --report: " << error << "\n";
        return false;
    }
    // *against stays empty here, which tells the caller to play no second run.
    if (!options.against) return true;
    try {
        *against = LoadContentFor(options.against);
    } catch (const ContentError& e) {
        err << "aqar simulate: --against: " << e.what() << "\n";
        return false;
    }
    return true;
}

std::unique_ptr<StatsCollector> CollectGame(const std::string& seats, std::uint64_t seed) {
    return std::make_unique<StatsCollector>(seats, seed);
}

std::string StatsLine(const StatsCollector& collector, std::uint64_t seed, int turns,
                      int winnerSeat) {
    GameStats stats = collector.stats();
    // The collector's own seed cannot be relied on: in games forked from the shared start it was
    // created with the plan's first seed, before the fork. The game's seed is set here, along with
    // the run's turns and winner.
    stats.seed = seed;
    stats.turns = turns;
    stats.winnerSeat = winnerSeat;
    // dump() without an indent puts no line break in the text, and the reader takes the counts
    // with a single getline.
    return nlohmann::json(stats).dump();
}

std::optional<GameStats> ParseStatsLine(const std::string& line) {
    try {
        // Broken JSON, an empty line and a missing or mistyped field all throw from this family,
        // so each becomes "no counts".
        return nlohmann::json::parse(line).get<GameStats>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

namespace {
// The counts of the games that ran to an end, by seed.
std::map<std::uint64_t, GameStats> Counted(const RunSummary& run, int* lost) {
    std::map<std::uint64_t, GameStats> games;
    for (const SimulatedGame& game : run.games) {
        std::optional<GameStats> stats;
        // Stalled and capped games are kept, as their counts are complete up to where they
        // stopped.
        if (game.outcome != GameOutcome::CRASHED && game.outcome != GameOutcome::TIMED_OUT)
            stats = ParseStatsLine(game.stats);
        if (stats)
            games[game.seed] = *std::move(stats);
        else
            ++*lost;
    }
    return games;
}

// With `other`, only seeds found in both maps stay: 1, 2, 4 against 1, 3, 4 keeps 1 and 4. The
// maps are sorted by seed, so the two filtered lists have the same length and the same seed at
// each place.
std::vector<GameStats> Keep(const std::map<std::uint64_t, GameStats>& games,
                            const std::map<std::uint64_t, GameStats>* other) {
    std::vector<GameStats> kept;
    for (const auto& [seed, stats] : games)
        if (!other || other->count(seed)) kept.push_back(stats);
    return kept;
}
}  // namespace

bool WriteSimulationReport(const BalanceOptions& options, const BalanceRun& base,
                           const BalanceRun& against, std::ostream& out, std::ostream& err) {
    if (!options.report || !base.content || !base.run) return true;
    // Shared by both runs and counting games, not seeds: a seed lost in both adds 2.
    int lost = 0;
    const auto first = Counted(*base.run, &lost);
    std::map<std::uint64_t, GameStats> second;
    const bool pair = against.content && against.run;
    if (pair) second = Counted(*against.run, &lost);
    if (lost > 0)
        err << "aqar simulate: the report leaves out " << lost
            << " games that crashed or sent no counts\n";
    std::vector<ReportRun> runs{
        {ContentLabel(base.dir), *base.content, Keep(first, pair ? &second : nullptr)}};
    if (pair) runs.push_back({ContentLabel(against.dir), *against.content, Keep(second, &first)});
    ReportRequest request;
    request.dir = *options.report;
    // Seats and first seed come from the base run alone, as both runs are built from one plan.
    request.seats = base.run->seats;
    request.firstSeed = base.run->firstSeed;
    std::string error;
    if (!WriteBalanceReport(request, runs, err, &error)) {
        err << "aqar simulate: --report: " << error << "\n";
        return false;
    }
    out << "report: " << (std::filesystem::path(*options.report) / "report.html").string() << "\n";
    return true;
}

}  // namespace aqar
