#include "app/Simulate.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "app/ContentCommand.h"
#include "app/GameRun.h"
#include "app/Seats.h"
#include "app/SimulateReport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/content/ContentError.h"
#include "game/sound/SpeakerIcon.h"
#include "game/report/StatsCollector.h"

namespace aqar {

namespace {

using Clock = std::chrono::steady_clock;

// A game still running after this much wall time is taken as hung inside a frame and ended.
constexpr unsigned kGameWallSeconds = 300;
// Frames a game may run per turn of its cap: far more than any game needs, so only a game
// that stands still meets it.
constexpr long kFramesPerTurn = 500;

// Whole decimal numbers only, within a range: "0x10", "1e3" and "+5" are refused.
CLI::Validator Decimal(std::uint64_t low, std::uint64_t high) {
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            const auto [at, error] = std::from_chars(text.data(), end, value);
            if (text.empty() || error != std::errc() || at != end || value < low || value > high)
                return "wants a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high) + ", got '" + text + "'";
            return "";
        },
        "UINT");
}

struct Plan {
    GameRunOptions run;
    std::string seats;  // upper-case letters
    std::uint64_t firstSeed = 1;
    int games = 0;
    int jobs = 1;
    bool collect = false;  // each game counts itself for a balance report
};

// The options as a plan, or one line on standard error and nothing.
std::optional<Plan> MakePlan(const SimulateOptions& options) {
    auto refuse = [](const std::string& why) {
        std::cerr << "aqar simulate: " << why << "\n";
        return std::nullopt;
    };
    const std::optional<std::vector<bool>> seats = ParseSeats(options.seats);
    if (!seats)
        return refuse("--seats wants 2 to 4 letters of C (standard computer) and S (strong "
                      "computer), got '" + options.seats + "'");
    if (!std::all_of(seats->begin(), seats->end(), [](bool computer) { return computer; }))
        return refuse("--seats: a simulation plays computer seats only (C, S), got '" +
                      options.seats + "'");
    if (options.games < 1) return refuse("--games wants the number of games to play");
    if (options.seed > UINT64_MAX - static_cast<std::uint64_t>(options.games - 1))
        return refuse("--seed " + std::to_string(options.seed) + " with --games " +
                      std::to_string(options.games) + " runs past the largest seed");
    Plan plan;
    plan.run.seats = *seats;
    plan.run.levels = ParseSeatLevels(options.seats);
    plan.run.maxTurns = options.maxTurns;
    plan.run.maxFrames = kFramesPerTurn * options.maxTurns;
    plan.run.dice = options.dice == "physics" ? DiceMode::PHYSICS : DiceMode::RANDOM;
    plan.run.presentationSpeed = engine::Tweens::kInstant;
    for (char c : options.seats) plan.seats.push_back(static_cast<char>(std::toupper(c)));
    plan.firstSeed = options.seed;
    plan.games = options.games;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    plan.jobs = std::min(options.jobs > 0 ? options.jobs : cores, options.games);
    plan.collect = options.balance.report.has_value();
    return plan;
}

// Tests name a seed whose game dies at its start, to see that a crash costs only its row.
void CrashIfAsked(std::uint64_t seed) {
    const char* asked = std::getenv("AQAR_SIMULATE_CRASH_SEED");
    if (asked && std::to_string(seed) == asked) std::abort();
}

// In the child: plays the game and writes its result as two lines to fd.
[[noreturn]] void PlayChild(const Plan& plan, std::uint64_t seed, int fd) {
    alarm(kGameWallSeconds);
    CrashIfAsked(seed);
    engine::Log::SetPrinting(false);
    engine::Random::InitState(seed);
    // Before the scene loads, so that its listeners come first.
    std::unique_ptr<StatsCollector> stats = plan.collect ? CollectGame(plan.seats, seed) : nullptr;
    const GameRunResult r = PlayHeadlessGame(plan.run);
    const GameOutcome outcome = r.winnerSeat >= 0 ? GameOutcome::WINNER
                                : r.stalled       ? GameOutcome::STALLED
                                : r.frameCapped   ? GameOutcome::FRAME_CAP
                                                  : GameOutcome::TURN_CAP;
    std::ostringstream line;
    line << static_cast<int>(outcome) << ' ' << r.winnerSeat << ' ' << r.turns << ' ' << r.frames
         << ' ' << r.bankruptSeats.size();
    for (int seat : r.bankruptSeats) line << ' ' << seat;
    line << '\n' << r.winner << '\n';
    if (stats) line << StatsLine(*stats, r.turns, r.winnerSeat) << '\n';
    const std::string text = line.str();
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    _exit(written ? 0 : 1);
}

// The child's two lines, or false when they are not all there.
bool ReadResult(const std::string& text, SimulatedGame& game) {
    std::istringstream in(text);
    int outcome = -1;
    std::size_t count = 0;
    if (!(in >> outcome >> game.winnerSeat >> game.turns >> game.frames >> count)) return false;
    if (outcome < 0 || outcome > static_cast<int>(GameOutcome::STALLED) || count > 8) return false;
    game.outcome = static_cast<GameOutcome>(outcome);
    game.bankruptcies.resize(count);
    for (int& seat : game.bankruptcies)
        if (!(in >> seat)) return false;
    in.ignore(1);
    std::getline(in, game.winner);
    std::getline(in, game.stats);
    return in.good() || in.eof();
}

std::string SignalName(int signal) {
    const char* abbrev = sigabbrev_np(signal);
    return abbrev ? std::string("SIG") + abbrev : "signal " + std::to_string(signal);
}

void Judge(int status, const std::string& text, SimulatedGame& game) {
    if (WIFSIGNALED(status)) {
        game.outcome = WTERMSIG(status) == SIGALRM ? GameOutcome::TIMED_OUT : GameOutcome::CRASHED;
        game.crash = SignalName(WTERMSIG(status));
        return;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && ReadResult(text, game)) return;
    game = SimulatedGame{game.seed, game.seats};
    game.outcome = GameOutcome::CRASHED;
    game.crash =
        WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status)) : "no result";
}

// A line on a terminal that rewrites itself; silent when standard error is not a terminal.
class Progress {
  public:
    explicit Progress(int total) : total_(total), on_(isatty(STDERR_FILENO) == 1) {}
    void Show(int done, Clock::time_point start) {
        if (!on_) return;
        const Clock::time_point now = Clock::now();
        if (done < total_ && now - shown_ < std::chrono::milliseconds(200)) return;
        shown_ = now;
        const double seconds = std::chrono::duration<double>(now - start).count();
        const double rate = seconds > 0 ? done / seconds : 0.0;
        const double left = rate > 0 ? (total_ - done) / rate : 0.0;
        std::fprintf(stderr, "\r%d/%d games, %.1f games/s, %.0f s left   ", done, total_, rate,
                     left);
        std::fflush(stderr);
    }
    ~Progress() {
        if (on_) std::fprintf(stderr, "\r\033[K");
    }

  private:
    int total_;
    bool on_;
    Clock::time_point shown_{};
};

struct Running {
    std::size_t index;  // into the games
    int fd;
    std::string text;
};

// Reads whatever the children have written, so none blocks on a full pipe.
void Drain(std::map<pid_t, Running>& running) {
    for (auto& [pid, child] : running) {
        char buffer[512];
        for (ssize_t n; (n = read(child.fd, buffer, sizeof buffer)) > 0;)
            child.text.append(buffer, static_cast<std::size_t>(n));
    }
}

// Waits for a child to end while reading what every child writes: a child whose row is longer
// than a pipe holds (a report's counts of a long game) would otherwise wait for ever on its write.
pid_t WaitForChild(std::map<pid_t, Running>& running, int* status) {
    for (;;) {
        const pid_t pid = waitpid(-1, status, WNOHANG);
        if (pid != 0) return pid;
        std::vector<pollfd> fds;
        for (const auto& [child, run] : running) fds.push_back({run.fd, POLLIN, 0});
        poll(fds.data(), fds.size(), 200);
        Drain(running);
    }
}

bool Start(const Plan& plan, std::vector<SimulatedGame>& games, std::size_t index,
           std::map<pid_t, Running>& running) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        PlayChild(plan, games[index].seed, fds[1]);
    }
    close(fds[1]);
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    running[pid] = {index, fds[0], {}};
    return true;
}

// Plays every game, jobs at a time; false when no process could be started.
bool PlayAll(const Plan& plan, std::vector<SimulatedGame>& games) {
    std::map<pid_t, Running> running;
    Progress progress(plan.games);
    const Clock::time_point start = Clock::now();
    std::size_t next = 0;
    int done = 0;
    while (done < plan.games) {
        while (next < games.size() && static_cast<int>(running.size()) < plan.jobs) {
            if (!Start(plan, games, next, running)) {
                if (running.empty()) return false;
                break;
            }
            ++next;
        }
        int status = 0;
        const pid_t pid = WaitForChild(running, &status);
        if (pid < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        Drain(running);
        auto child = running.find(pid);
        if (child == running.end()) continue;
        Judge(status, child->second.text, games[child->second.index]);
        close(child->second.fd);
        running.erase(child);
        progress.Show(++done, start);
    }
    return true;
}

int Report(const SimulateOptions& options, const RunSummary& run) {
    WriteSummaryText(run, std::cout);
    const bool crashed =
        std::any_of(run.games.begin(), run.games.end(), [](const SimulatedGame& g) {
            return g.outcome == GameOutcome::CRASHED || g.outcome == GameOutcome::TIMED_OUT;
        });
    if (options.out) {
        std::ofstream file(*options.out, std::ios::out | std::ios::trunc);
        if (file) WriteSummaryJson(run, file);
        if (!file || !file.flush()) {
            std::cerr << "aqar simulate: cannot write '" << *options.out << "'\n";
            return 1;
        }
    }
    return crashed ? 1 : 0;
}

}  // namespace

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
RunSummary NewRun(const Plan& plan, const SimulateOptions& options) {
    RunSummary run;
    run.seats = plan.seats;
    run.firstSeed = plan.firstSeed;
    run.dice = options.dice;
    run.maxTurns = options.maxTurns;
    run.jobs = plan.jobs;
    for (int i = 0; i < plan.games; ++i)
        run.games.push_back({plan.firstSeed + static_cast<std::uint64_t>(i), plan.seats});
    return run;
}

bool Play(const Plan& plan, RunSummary& run) {
    const Clock::time_point start = Clock::now();
    if (!PlayAll(plan, run.games)) {
        std::cerr << "aqar simulate: cannot start a game process: " << std::strerror(errno) << "\n";
        return false;
    }
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return true;
}
}  // namespace

int RunSimulate(const SimulateOptions& options,
                const std::function<void(const BoardContent&)>& registerScenes) {
    const std::optional<Plan> plan = MakePlan(options);
    if (!plan) return 2;
    std::optional<BoardContent> against;
    if (!CheckBalanceOptions(options.balance, &against, std::cerr)) return 2;
    BoardContent content;
    try {
        content = LoadContentFor(options.content);
        registerScenes(content);
        // Pictures every game paints alike, painted once here rather than in every child.
        SpeakerIcon::Prepare();
    } catch (const ContentError& e) {
        std::cerr << "aqar simulate: " << e.what() << "\n";
        return 2;
    }
    RunSummary run = NewRun(*plan, options);
    if (!Play(*plan, run)) return 1;
    const int status = Report(options, run);
    if (!options.balance.report) return status;
    std::optional<RunSummary> other;
    if (against) {
        registerScenes(*against);
        other = NewRun(*plan, options);
        if (!Play(*plan, *other)) return 1;
        std::cout << "\nagainst " << *options.balance.against << ":\n";
        WriteSummaryText(*other, std::cout);
    }
    const BalanceRun base{options.content, &content, &run};
    const BalanceRun second{options.balance.against, against ? &*against : nullptr,
                            other ? &*other : nullptr};
    return WriteSimulationReport(options.balance, base, second, std::cout, std::cerr) ? status : 1;
}

}  // namespace aqar
