#pragma once
// A board game played without a window from the first turn to the winner or a cap.

#include <ostream>
#include <string>
#include <vector>

#include "game/strategy/ComputerLevel.h"

namespace aqar {

struct GameRunOptions {
    std::vector<bool> seats{true, true, true, true};  // true = computer seat
    std::vector<ComputerLevel> levels;                 // per seat; standard beyond the list
    int maxTurns = 2000;  // a turn is one OnEndTurn
    long maxFrames = -1;  // -1: no cap
    // A game in which no turn opens for this much game time is taken as stalled and stopped
    // (people's seats wait at the HUD for ever).
    float stallSeconds = 600.0f;
};

struct GameRunResult {
    std::string winner;  // empty: no winner
    int turns = 0;
    long frames = 0;
    bool stalled = false;
};

// Loads "Main" (registered beforehand) with the seats and runs frames of 1/60 s until a winner
// is declared, the turn count passes maxTurns, maxFrames have run, or the game stalls.
GameRunResult PlayHeadlessGame(const GameRunOptions& options);

// PlayHeadlessGame, then its last line: "winner <playerName> after <N> turns" (returns 0) or
// "no winner after <N> turns" (returns 3).
int RunHeadlessGame(const GameRunOptions& options, std::ostream& out);

}  // namespace aqar
