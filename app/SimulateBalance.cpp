#include "app/SimulateBalance.h"

#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>

#include "app/BalanceReport.h"
#include "app/ContentCommand.h"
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

std::string StatsLine(const StatsCollector& collector, int turns, int winnerSeat) {
    GameStats stats = collector.stats();
    stats.turns = turns;
    stats.winnerSeat = winnerSeat;
    return nlohmann::json(stats).dump();
}

std::optional<GameStats> ParseStatsLine(const std::string& line) {
    try {
        return nlohmann::json::parse(line).get<GameStats>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace aqar
