#pragma once
// `aqar simulate`: many computer-only games, each in a process of its own forked from one
// that has loaded the content and built the board once, several at a time. A game plays exactly as
// `aqar --headless --seats ... --dice ... --seed S` plays it, with the presentation waits
// taking no time; a game that crashes or hangs costs only its own row.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/SimulateBalance.h"

namespace CLI {
class App;
}

namespace aqar {

struct BoardContent;

struct SimulateOptions {
    int games = 0;
    std::string seats = "CCCC";
    std::uint64_t seed = 1;
    int jobs = 0;  // 0: one per core
    std::string dice = "random";
    std::optional<std::string> content;
    int maxTurns = 2000;
    std::optional<std::string> out;  // JSON file
    BalanceOptions balance;          // --report, --against
};

// Declares the options of the subcommand on `simulate`.
void AddSimulateOptions(CLI::App& simulate, SimulateOptions& options);

// Checks the options, plays the games and prints the summary; the exit status (2 for bad
// options or content, 1 when the JSON could not be written or a game crashed, else 0).
// registerScenes registers every scene for the content, as a headless run does.
int RunSimulate(const SimulateOptions& options,
                const std::function<void(const BoardContent&)>& registerScenes);

}  // namespace aqar
