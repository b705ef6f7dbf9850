#pragma once
// A board game played without a window from the first turn to the winner or a cap.

#include <ostream>
#include <vector>

namespace aqar {

struct GameRunOptions {
    std::vector<bool> seats{true, true, true, true};  // true = computer seat
    int maxTurns = 2000;  // a turn is one OnEndTurn
    long maxFrames = -1;  // -1: no cap
};

// Loads "Main" (registered beforehand) with the seats and runs frames of 1/60 s. Its last line
// is "winner <playerName> after <N> turns" (returns 0) or "no winner after <N> turns" (3).
int RunHeadlessGame(const GameRunOptions& options, std::ostream& out);

}  // namespace aqar
