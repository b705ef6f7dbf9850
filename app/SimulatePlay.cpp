#include "app/SimulatePlay.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <sstream>

#include "app/SimulateBalance.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/report/StatsCollector.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

namespace {

using Clock = std::chrono::steady_clock;

// A game still running after this much wall time is taken as hung inside a frame and ended.
constexpr unsigned kGameWallSeconds = 300;

// What a game's process left behind: how it ended and what it wrote.
using Ended = std::function<void(std::size_t index, int status, std::string text)>;

// Tests name a seed whose game dies at its start, to see that a crash costs only its row.
void CrashIfAsked(std::uint64_t seed) {
    const char* asked = std::getenv("AQAR_SIMULATE_CRASH_SEED");
    if (asked && std::to_string(seed) == asked) std::abort();
}

// Tests have the shared process die once it has sent this many endings, to see that the parent
// plays the games left.
void CrashSharedIfAsked(std::size_t sent) {
    const char* asked = std::getenv("AQAR_SIMULATE_CRASH_SHARED");
    if (asked && std::to_string(sent) == asked) std::abort();
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const ssize_t n = write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes a game's result as two lines (three with counts for a report) to fd, and ends. A game
// forked from the shared start puts before them what it has learned for the games after it.
[[noreturn]] void WriteRowAndExit(const GameRunResult& r, const StatsCollector* stats,
                                  std::uint64_t seed, int fd,
                                  const std::string* learned = nullptr) {
    const GameOutcome outcome = r.winnerSeat >= 0 ? GameOutcome::WINNER
                                : r.stalled       ? GameOutcome::STALLED
                                : r.frameCapped   ? GameOutcome::FRAME_CAP
                                                  : GameOutcome::TURN_CAP;
    std::ostringstream line;
    if (learned) line << learned->size() << '\n' << *learned;
    line << static_cast<int>(outcome) << ' ' << r.winnerSeat << ' ' << r.turns << ' ' << r.frames
         << ' ' << r.bankruptSeats.size();
    for (int seat : r.bankruptSeats) line << ' ' << seat;
    line << '\n' << r.winner << '\n';
    if (stats) line << StatsLine(*stats, seed, r.turns, r.winnerSeat) << '\n';
    // Nothing of the game is torn down: the process ends here.
    _exit(WriteAll(fd, line.str()) ? 0 : 1);
}

// In a child of the parent: plays one game from the start and writes its row to fd.
[[noreturn]] void PlayChild(const SimulatePlan& plan, std::uint64_t seed, int fd) {
    alarm(kGameWallSeconds);
    CrashIfAsked(seed);
    engine::Log::SetPrinting(false);
    engine::Random::InitState(seed);
    // Before the scene loads, so that its listeners come first.
    std::unique_ptr<StatsCollector> stats = plan.collect ? CollectGame(plan.seats, seed) : nullptr;
    const GameRunResult r = PlayHeadlessGame(plan.run);
    WriteRowAndExit(r, stats.get(), seed, fd);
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
    void Show(int done) {
        if (!on_) return;
        const Clock::time_point now = Clock::now();
        if (done < total_ && now - shown_ < std::chrono::milliseconds(200)) return;
        shown_ = now;
        const double seconds = std::chrono::duration<double>(now - start_).count();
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
    Clock::time_point start_ = Clock::now();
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

struct Forked {
    std::size_t index;  // the game this process is to play
    int fd;             // where its row goes
};

enum class Started { PARENT, CHILD, FAILED };

Started Start(std::size_t index, std::map<pid_t, Running>& running, int* childFd) {
    int fds[2];
    if (pipe(fds) != 0) return Started::FAILED;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return Started::FAILED;
    }
    if (pid == 0) {
        close(fds[0]);
        *childFd = fds[1];
        return Started::CHILD;
    }
    close(fds[1]);
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    running[pid] = {index, fds[0], {}};
    return Started::PARENT;
}

// Forks a process for each game of `todo`, jobs at a time, and hands each ending to `ended`.
// In a forked process it returns the game that process is to play; in the forking one nothing,
// once every game has ended (*ok) or no process could be started (!*ok).
std::optional<Forked> PlayAll(const SimulatePlan& plan, const std::vector<std::size_t>& todo,
                              const Ended& ended, bool* ok) {
    std::map<pid_t, Running> running;
    std::size_t next = 0;
    std::size_t done = 0;
    *ok = false;
    while (done < todo.size()) {
        while (next < todo.size() && static_cast<int>(running.size()) < plan.jobs) {
            int fd = -1;
            const Started started = Start(todo[next], running, &fd);
            if (started == Started::CHILD) return Forked{todo[next], fd};
            if (started == Started::FAILED) {
                if (running.empty()) return std::nullopt;
                break;
            }
            ++next;
        }
        int status = 0;
        const pid_t pid = WaitForChild(running, &status);
        if (pid < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        Drain(running);
        auto child = running.find(pid);
        if (child == running.end()) continue;
        ended(child->second.index, status, std::move(child->second.text));
        close(child->second.fd);
        running.erase(child);
        ++done;
    }
    *ok = true;
    return std::nullopt;
}

// --- Games forked from one shared start ---

struct SharedStart {
    const SimulatePlan& plan;
    const std::vector<SimulatedGame>& games;
    int out;                     // to the parent: each game's ending as it comes
    std::optional<Forked> game;  // set in a game's own process
};

// A game's ending for the parent: "index status length", a newline, then what the game wrote.
bool Send(int out, std::size_t index, int status, const std::string& text) {
    return WriteAll(out, std::to_string(index) + ' ' + std::to_string(status) + ' ' +
                             std::to_string(text.size()) + '\n' + text);
}

// What a game forked from here learned (the texts it shaped first), taken off the front of what
// it wrote; what is left is its row.
void Learn(int status, std::string& text) {
    std::size_t size = 0;
    const std::size_t line = text.find('\n');
    if (line == std::string::npos) return;
    const auto [at, error] = std::from_chars(text.data(), text.data() + line, size);
    if (error != std::errc() || at != text.data() + line || size > text.size() - line - 1) return;
    if (status == 0) FixArabicText::ImportShaped(std::string_view(text).substr(line + 1, size));
    text.erase(0, line + 1 + size);
}

// Runs in the shared process at the first draw: forks every game from here. Each game's process
// returns, seeded with its own seed, and plays on; the shared process ends here.
void ForkGamesHere(SharedStart& shared) {
    alarm(0);
    std::vector<std::size_t> all(shared.games.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    std::size_t sent = 0;
    CrashSharedIfAsked(sent);
    const Ended send = [&shared, &sent](std::size_t index, int status, std::string text) {
        Learn(status, text);
        if (!Send(shared.out, index, status, text)) _exit(1);
        CrashSharedIfAsked(++sent);
    };
    bool ok = false;
    shared.game = PlayAll(shared.plan, all, send, &ok);
    if (!shared.game) _exit(ok ? 0 : 1);
    close(shared.out);
    FixArabicText::MarkShaped();
    const std::uint64_t seed = shared.games[shared.game->index].seed;
    alarm(kGameWallSeconds);
    CrashIfAsked(seed);
    engine::Random::InitState(seed);
}

// The shared process: builds the game as every game builds it, up to the first draw from the
// generator, where ForkGamesHere takes over.
[[noreturn]] void RunSharedStart(const SimulatePlan& plan, const std::vector<SimulatedGame>& games,
                                 int out) {
    alarm(kGameWallSeconds);
    engine::Log::SetPrinting(false);
    // Any seed: nothing before the first draw depends on it.
    engine::Random::InitState(plan.firstSeed);
    std::unique_ptr<StatsCollector> stats =
        plan.collect ? CollectGame(plan.seats, plan.firstSeed) : nullptr;
    SharedStart shared{plan, games, out, std::nullopt};
    engine::Random::BeforeNextUse([&shared] { ForkGamesHere(shared); });
    const GameRunResult r = PlayHeadlessGame(plan.run);
    // A game that never draws: the parent plays the games one by one instead.
    if (!shared.game) _exit(3);
    const std::string learned = FixArabicText::ExportShaped();
    WriteRowAndExit(r, stats.get(), games[shared.game->index].seed, shared.game->fd, &learned);
}

// Reads the endings the shared process sends until it is gone.
void ReadEndings(int in, const Ended& ended) {
    std::string buffer;
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(in, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        buffer.append(chunk, static_cast<std::size_t>(n));
        for (std::size_t line; (line = buffer.find('\n')) != std::string::npos;) {
            std::size_t index = 0, length = 0;
            int status = 0;
            if (std::sscanf(buffer.c_str(), "%zu %d %zu", &index, &status, &length) != 3) return;
            if (buffer.size() < line + 1 + length) break;
            ended(index, status, buffer.substr(line + 1, length));
            buffer.erase(0, line + 1 + length);
        }
    }
}

void PlayFromSharedStart(const SimulatePlan& plan, const std::vector<SimulatedGame>& games,
                         const Ended& ended) {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        RunSharedStart(plan, games, fds[1]);
    }
    close(fds[1]);
    if (pid > 0) ReadEndings(fds[0], ended);
    close(fds[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
}

struct Ending {
    bool done = false;
    int status = 0;
    std::string text;
};

}  // namespace

bool PlayGames(const SimulatePlan& plan, std::vector<SimulatedGame>& games) {
    std::vector<Ending> endings(games.size());
    Progress progress(plan.games);
    int done = 0;
    const Ended ended = [&](std::size_t index, int status, std::string text) {
        if (index >= endings.size() || endings[index].done) return;
        endings[index] = {true, status, std::move(text)};
        progress.Show(++done);
    };
    PlayFromSharedStart(plan, games, ended);
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < games.size(); ++i)
        if (!endings[i].done) left.push_back(i);
    bool ok = true;
    if (!left.empty())
        if (const std::optional<Forked> game = PlayAll(plan, left, ended, &ok))
            PlayChild(plan, games[game->index].seed, game->fd);
    for (std::size_t i = 0; i < games.size(); ++i)
        if (endings[i].done) Judge(endings[i].status, endings[i].text, games[i]);
    return ok;
}

}  // namespace aqar
