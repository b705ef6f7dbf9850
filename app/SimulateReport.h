#pragma once
// The results of a simulation run: one row per game, and the summary of a run for people
// (text) and for tools (JSON with every row).

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace aqar {

// How a simulated game ended.
enum class GameOutcome { WINNER, TURN_CAP, FRAME_CAP, STALLED, CRASHED, TIMED_OUT };
const char* OutcomeName(GameOutcome outcome);

struct SimulatedGame {
    std::uint64_t seed = 0;
    std::string seats;  // as letters, "CCCC"
    GameOutcome outcome = GameOutcome::CRASHED;
    int winnerSeat = -1;
    std::string winner;  // the winner's playerName
    int turns = 0;
    long frames = 0;
    std::vector<int> bankruptcies;  // seats in the order they went bankrupt
    std::string crash;              // how a crashed game died ("SIGSEGV")
};

struct RunSummary {
    std::string seats;
    std::uint64_t firstSeed = 0;
    std::string dice;
    int maxTurns = 0;
    int jobs = 0;
    double wallSeconds = 0;
    std::vector<SimulatedGame> games;  // in seed order
};

// The share and its 95% Wilson score interval of `hits` out of `total`.
struct Share {
    double share = 0, low = 0, high = 0;
};
Share WilsonShare(int hits, int total);

void WriteSummaryText(const RunSummary& run, std::ostream& out);
void WriteSummaryJson(const RunSummary& run, std::ostream& out);

}  // namespace aqar
