/*
 * Takes `aqar simulate` from its parsed options to an exit status. RunSimulate turns the options
 * into a plan, loads the content and registers its scenes, has PlayGames fill in one row per seed,
 * and prints the summary. With a second content folder the same plan is played again and both runs
 * go to the balance report. The options and both folders are checked before the first game, and
 * the scenes have to be registered before Play, because the game processes are forked from this
 * one.
 */
#include "app/Simulate.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

#include "app/ContentCommand.h"
#include "app/GameRun.h"
#include "app/Seats.h"
#include "app/SimulatePlay.h"
#include "app/SimulateReport.h"
#include "engine/tween/Tweens.h"
#include "game/content/ContentError.h"

namespace aqar {

namespace {

using Clock = std::chrono::steady_clock;

// Frames a game may run per turn of its cap: far more than any game needs, so only a game
// that stands still meets it.
constexpr long kFramesPerTurn = 500;

// Whole decimal numbers only, within a range: "0x10", "1e3" and "+5" are refused.
CLI::Validator Decimal(std::uint64_t low, std::uint64_t high) {
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            // from_chars stops at the first character that does not fit, so the text is a whole
            // number only when `at` reaches the end: "1e3" reads as 1 and stops at the e. "-5" is
            // refused as well, since the type is unsigned, and a number past 64 bits comes back as
            // an error.
            const auto [at, error] = std::from_chars(text.data(), end, value);
            if (text.empty() || error != std::errc() || at != end || value < low || value > high)
                return "wants a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high) + ", got '" + text + "'";
            // CLI11 takes an empty string as accepted and other text as the error to show.
            return "";
        },
        "UINT");
}

// The options as a plan, or one line on standard error and nothing.
std::optional<SimulatePlan> MakePlan(const SimulateOptions& options) {
    auto refuse = [](const std::string& why) {
        std::cerr << "aqar simulate: " << why << "\n";
        return std::nullopt;
    };
    const std::optional<std::vector<bool>> seats = ParseSeats(options.seats);
    if (!seats)
        return refuse(
            "--seats wants 2 to 4 letters of C (standard computer) and S (strong "
            "computer), got '" +
            options.seats + "'");
    // ParseSeats also takes H, which comes back as false, so a single H refuses the whole word
    // here.
    if (!std::all_of(seats->begin(), seats->end(), [](bool computer) { return computer; }))
        return refuse("--seats: a simulation plays computer seats only (C, S), got '" +
                      options.seats + "'");
    if (options.games < 1) return refuse("--games wants the number of games to play");
    // The last game plays seed + games - 1. Subtracting from the maximum keeps the check itself
    // from wrapping: with --games 2 the largest seed taken is UINT64_MAX - 1. The line above keeps
    // games - 1 from being negative before the cast.
    if (options.seed > UINT64_MAX - static_cast<std::uint64_t>(options.games - 1))
        return refuse("--seed " + std::to_string(options.seed) + " with --games " +
                      std::to_string(options.games) + " runs past the largest seed");
    SimulatePlan plan;
    plan.run.seats = *seats;
    plan.run.levels = ParseSeatLevels(options.seats);
    plan.run.maxTurns = options.maxTurns;
    // With the default cap this is 500 * 2000 = 1000000 frames.
    plan.run.maxFrames = kFramesPerTurn * options.maxTurns;
    plan.run.dice = options.dice == "physics" ? DiceMode::PHYSICS : DiceMode::RANDOM;
    plan.run.presentationSpeed = engine::Tweens::kInstant;
    for (char c : options.seats) plan.seats.push_back(static_cast<char>(std::toupper(c)));
    plan.firstSeed = options.seed;
    plan.games = options.games;
    // hardware_concurrency may answer 0 when the number is not known; one core is assumed then.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // More processes than games would have nothing to do: 8 cores with --games 3 give 3 jobs.
    plan.jobs = std::min(options.jobs > 0 ? options.jobs : cores, options.games);
    // Game processes count and send their statistics only when a report will use them.
    plan.collect = options.balance.report.has_value();
    return plan;
}

int Report(const SimulateOptions& options, const RunSummary& run) {
    WriteSummaryText(run, std::cout);
    // A game that stalled or met its turn or frame cap still counts as played; only a crash or a
    // time-out changes the status.
    const bool crashed =
        std::any_of(run.games.begin(), run.games.end(), [](const SimulatedGame& g) {
            return g.outcome == GameOutcome::CRASHED || g.outcome == GameOutcome::TIMED_OUT;
        });
    if (options.out) {
        std::ofstream file(*options.out, std::ios::out | std::ios::trunc);
        if (file) WriteSummaryJson(run, file);
        // Flushing here brings out a late write error, such as a full disk, while it can still be
        // reported; the stream's destructor would drop it.
        if (!file || !file.flush()) {
            std::cerr << "aqar simulate: cannot write '" << *options.out << "'\n";
            return 1;
        }
    }
    return crashed ? 1 : 0;
}

}  // namespace

// CLI11 keeps references to the fields and fills them while parsing, so options has to outlive the
// parse. A field whose option is not given keeps its default. The word of --seats is checked
// later, in MakePlan.
void AddSimulateOptions(CLI::App& simulate, SimulateOptions& options) {
    simulate.add_option("--games", options.games, "Games to play")
        ->required()
        ->check(Decimal(1, 1000000));
    simulate.add_option("--seats", options.seats,
                        "Computer seats, 2 to 4 letters: C standard, S strong (default CCCC)");
    simulate.add_option("--seed", options.seed, "Seed of the first game; game i plays seed S+i")
        ->check(Decimal(0, UINT64_MAX));
    simulate.add_option("--jobs", options.jobs, "Games played at once (default: one per core)")
        ->check(Decimal(1, 1024));
    simulate.add_option("--dice", options.dice, "random (default): faces drawn; physics: thrown")
        ->check(CLI::IsMember({"random", "physics"}));
    simulate.add_option("--content", options.content, "Play with the content of another folder");
    simulate
        .add_option("--max-turns", options.maxTurns,
                    "A game reaching this many turns ends without a winner (default 2000)")
        ->check(Decimal(1, 10000000));
    simulate.add_option("--out", options.out, "Also write the summary and every game as JSON");
    AddBalanceOptions(simulate, options.balance);
}

namespace {
RunSummary NewRun(const SimulatePlan& plan, const SimulateOptions& options) {
    RunSummary run;
    run.seats = plan.seats;
    run.firstSeed = plan.firstSeed;
    run.dice = options.dice;
    run.maxTurns = options.maxTurns;
    run.jobs = plan.jobs;
    // One row per game in seed order, which PlayGames fills by index: --seed 10 with --games 3
    // gives rows for 10, 11 and 12.
    for (int i = 0; i < plan.games; ++i)
        run.games.push_back({plan.firstSeed + static_cast<std::uint64_t>(i), plan.seats});
    return run;
}

bool Play(const SimulatePlan& plan, RunSummary& run) {
    // A steady clock, so setting the system time during a long run does not change the measured
    // seconds.
    const Clock::time_point start = Clock::now();
    if (!PlayGames(plan, run.games)) {
        std::cerr << "aqar simulate: cannot start a game process: " << std::strerror(errno) << "\n";
        return false;
    }
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return true;
}
}  // namespace

int RunSimulate(const SimulateOptions& options,
                const std::function<void(const BoardContent&)>& registerScenes) {
    const std::optional<SimulatePlan> plan = MakePlan(options);
    if (!plan) return 2;
    std::optional<BoardContent> against;
    if (!CheckBalanceOptions(options.balance, &against, std::cerr)) return 2;
    BoardContent content;
    try {
        content = LoadContentFor(options.content);
        registerScenes(content);
    } catch (const ContentError& e) {
        std::cerr << "aqar simulate: " << e.what() << "\n";
        return 2;
    }
    RunSummary run = NewRun(*plan, options);
    if (!Play(*plan, run)) return 1;
    const int status = Report(options, run);
    // Without --report there is no second run either: CheckBalanceOptions has already refused
    // --against on its own.
    if (!options.balance.report) return status;
    std::optional<RunSummary> other;
    if (against) {
        // The first run's games have ended by now, so registering the second content cannot touch
        // them; games forked from here on start with it.
        registerScenes(*against);
        // The same plan gives the same seeds, which lets the report match the two runs game by
        // game.
        other = NewRun(*plan, options);
        if (!Play(*plan, *other)) return 1;
        std::cout << "\nagainst " << *options.balance.against << ":\n";
        WriteSummaryText(*other, std::cout);
    }
    // Both runs only point at locals of this function, which live until the report is written.
    // Null pointers in `second` mean that there is no second run.
    const BalanceRun base{options.content, &content, &run};
    const BalanceRun second{options.balance.against, against ? &*against : nullptr,
                            other ? &*other : nullptr};
    // A failed report makes the status 1; a written one leaves the status from Report, so a crash
    // in the base run still shows.
    return WriteSimulationReport(options.balance, base, second, std::cout, std::cerr) ? status : 1;
}

}  // namespace aqar
