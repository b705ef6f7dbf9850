#pragma once
// The processes of `aqar simulate`. Every game of a run builds the same board before its first
// draw from the seeded generator, so one process builds it and stops there, and each game is a
// process forked from that point with its own seed; a game that crashes or hangs costs only its
// own row. Should that process fail, the games left are each forked from the parent instead.

#include <cstdint>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/SimulateReport.h"

namespace aqar {

struct SimulatePlan {
    GameRunOptions run;
    std::string seats;  // upper-case letters
    std::uint64_t firstSeed = 1;
    int games = 0;
    int jobs = 1;
    bool collect = false;  // each game counts itself for a balance report
};

// Plays every game of `games` (their seeds set), jobs at a time, and fills in the rows; false
// when no process could be started.
bool PlayGames(const SimulatePlan& plan, std::vector<SimulatedGame>& games);

}  // namespace aqar
