#pragma once
// The balance report of a simulation run: summary.json, report.html and the board's heat
// picture, written into a folder at once. With a second content folder the same seeds are
// played on it too and both are drawn side by side with their differences.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/content/ContentDefs.h"
#include "game/report/GameStats.h"

namespace aqar {

struct ReportRun {
    std::string label;  // the page's name for this run
    BoardContent content;
    std::vector<GameStats> games;  // in seed order
};

struct ReportRequest {
    std::string dir;
    std::string seats = "CCCC";
    std::uint64_t firstSeed = 1;
    bool heat = true;  // render board-heat.png (false: tests without a renderer)
};

// Checks the folder can take a report before any game is played; false and a reason.
bool CanWriteReport(const std::string& dir, std::string* error);

// Writes the report of one or two runs; false and a one-line reason when there is nothing to
// report (no games) or a file cannot be written; the folder then stays as it was. A picture
// that cannot be rendered is reported on warn and the page says so.
bool WriteBalanceReport(const ReportRequest& request, const std::vector<ReportRun>& runs,
                        std::ostream& warn, std::string* error);

// The label of a content folder on the page: its last name, or the built-in board's.
std::string ContentLabel(const std::optional<std::string>& dir);

}  // namespace aqar
