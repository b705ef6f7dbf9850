#pragma once
// The balance report of `aqar simulate`: --report DIR writes it, --against DIR2 plays the
// same seeds on a second content folder and sets both side by side. Each game's process counts
// its game with a StatsCollector and sends the counts with its row.

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "game/content/ContentDefs.h"
#include "game/report/GameStats.h"

namespace CLI {
class App;
}

namespace aqar {

class StatsCollector;
struct RunSummary;

struct BalanceOptions {
    std::optional<std::string> report;   // the folder of the report
    std::optional<std::string> against;  // a second content folder
};

void AddBalanceOptions(CLI::App& simulate, BalanceOptions& options);

// Before any game: a folder that cannot take a report, --against without --report, or a
// second content folder that does not load is refused with one line on err.
bool CheckBalanceOptions(const BalanceOptions& options, std::optional<BoardContent>* against,
                         std::ostream& err);

// In a game's process, before the board scene loads: the collector of that game.
std::unique_ptr<StatsCollector> CollectGame(const std::string& seats, std::uint64_t seed);
// The counts of a finished game as one line of JSON, with its seed and the run's own count of
// turns.
std::string StatsLine(const StatsCollector& collector, std::uint64_t seed, int turns,
                      int winnerSeat);
std::optional<GameStats> ParseStatsLine(const std::string& line);

// One simulated run for the report: its content folder (none: the built-in board), the content
// and the games; a run without content is no run.
struct BalanceRun {
    std::optional<std::string> dir;
    const BoardContent* content = nullptr;
    const RunSummary* run = nullptr;
};

// Writes the report of the base run, beside the second when it has one. Games that crashed are
// left out (on err), and with two runs only the seeds both played are kept. False, with one
// line on err, when there is nothing to report or the folder cannot be written.
bool WriteSimulationReport(const BalanceOptions& options, const BalanceRun& base,
                           const BalanceRun& against, std::ostream& out, std::ostream& err);

}  // namespace aqar
