#pragma once
// A board game played without a window from the first turn to the winner or a cap.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/types/ComputerLevel.h"

namespace aqar {

enum class DiceMode {
    PHYSICS,  // the physical dice are thrown, as in a window
    RANDOM,   // each die's face is drawn from the seeded generator (SeededDice)
};

struct GameRunOptions {
    std::vector<bool> seats{true, true, true, true};  // true = computer seat
    std::vector<ComputerLevel> levels;                // per seat; standard beyond the list
    int maxTurns = 2000;                              // a turn is one OnEndTurn
    long maxFrames = -1;                              // -1: no cap
    // A game in which no turn opens for this much game time is taken as stalled and stopped
    // (people's seats wait at the HUD for ever).
    float stallSeconds = 600.0f;
    DiceMode dice = DiceMode::PHYSICS;
    // How fast the presentation waits run (token jumps, the landing pause, cards, the dice
    // presentation, the trade pause): the value-animation speed. 1 is the game as a person
    // sees it; engine::Tweens::kInstant makes them take no time. Rules timed on the game clock
    // (the auction's countdown, computer bidders' waits) keep their meaning at every speed.
    float presentationSpeed = 1.0f;
    // A resumed game: the turns played before the save's turn opened.
    int turnsBefore = 0;
    // Checked every frame; true ends the run without a winner (a save taken, for instance).
    std::function<bool()> stop;
};

struct GameRunResult {
    std::string winner;   // the winner's playerName; empty: no winner
    int winnerSeat = -1;  // the winner's seat index; -1: no winner
    int turns = 0;
    long frames = 0;
    bool stalled = false;
    bool frameCapped = false;        // stopped at maxFrames
    bool turnCapped = false;         // stopped after maxTurns
    std::vector<int> bankruptSeats;  // seat indices, in the order they went bankrupt
};

// Loads "Main" (registered beforehand) with the seats and runs frames of 1/60 s until a winner
// is declared, the turn count passes maxTurns, maxFrames have run, or the game stalls.
GameRunResult PlayHeadlessGame(const GameRunOptions& options);

// PlayHeadlessGame, then its last line: "winner <playerName> after <N> turns" (returns 0) or
// "no winner after <N> turns" (returns 3).
int RunHeadlessGame(const GameRunOptions& options, std::ostream& out);

}  // namespace aqar
