#pragma once
// Games played one after another in this process for a report, each with its own collector,
// as `aqar simulate` plays them: the presentation takes no time.

#include <cstdint>
#include <string>
#include <vector>

#include "game/content/ContentDefs.h"
#include "game/report/GameStats.h"

namespace aqar {

struct ReportGamesOptions {
    std::string seats = "CCCC";  // H a person, C a computer
    std::uint64_t firstSeed = 1;
    int games = 1;
    int maxTurns = 2000;
    bool physicsDice = false;  // false: faces drawn from the seed, as `aqar simulate` does
};

// Plays seeds firstSeed .. firstSeed + games - 1 on the content, each from a fresh engine.
std::vector<GameStats> PlayGamesForReport(const BoardContent& content,
                                          const ReportGamesOptions& options);

}  // namespace aqar
