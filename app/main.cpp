// The aqar command: parses the command line, then runs the game in a window, headless, or one
// of the tools. Errors at this boundary become one line and exit status 2.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentCommand.h"
#include "app/GameRun.h"
#include "app/SaveCommand.h"
#include "app/Seats.h"
#include "app/Simulate.h"
#include "app/SoundSession.h"
#include "app/Trace.h"
#include "app/TraceOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/platform/sdl/RunWindow.h"
#include "game/content/ContentError.h"
#include "game/log/EventLog.h"
#include "game/log/GameSeed.h"
#include "game/pace/Pace.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "game/scenes/PrototypeScene.h"
#include "game/sound/SoundPreferences.h"

namespace {

using aqar::Options;

// Every scene of the game, in build order: "Start" must be 0, the scene a finished game
// returns to.
void RegisterScenes(const aqar::BoardContent& content) {
    // Registration order is the build order, so the menu scenes have to stay ahead of the board
    // and the prototype.
    aqar::RegisterMenuScenes();
    aqar::RegisterMainScene(content);
    aqar::RegisterPrototypeScene();
    // The builder does nothing, so "Empty" is a scene without content that a run can still name
    // and load.
    engine::SceneManager::RegisterScene("Empty", [](engine::SceneBuild&) {});
}

// The scene a run opens: the prototype, the one named, the board when seats are given, or the
// start menu.
std::string FirstScene(const Options& options) {
    // The first match wins: a run given both a scene and seats opens the named scene, and the
    // seats are still handed over before it loads.
    if (options.prototype) return "Prototype";
    if (options.scene) return *options.scene;
    return options.seats ? "Main" : "Start";
}

// Reads only the environment and opens no connection. Either variable is enough, and one set to an
// empty string counts as unset.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Without seats the result is an empty list. Text that reaches ParseSeatLevels has already been
// accepted by ParseSeats in main.
std::vector<aqar::ComputerLevel> SeatLevels(const Options& options) {
    return options.seats ? aqar::ParseSeatLevels(*options.seats)
                         : std::vector<aqar::ComputerLevel>{};
}

// Returns the process's exit status: 2 for an unknown scene, 3 when the prototype run reports
// failure. A ContentError from loading passes through to the handler in main.
int RunHeadless(const Options& options, const std::vector<bool>& seats) {
    // The prototype played by its scripted clicks; --scene Prototype runs it like any scene.
    if (options.prototype) {
        // A positive maxFrames wins, then frames, then 200000. The minimum with 1L << 30 keeps the
        // narrowing to int in range: a cap of 5000000000 would be passed on as 1073741824.
        const long cap =
            options.maxFrames > 0 ? options.maxFrames : (options.frames ? *options.frames : 200000);
        return aqar::RunPrototypeHeadless(options.seed, static_cast<int>(std::min(cap, 1L << 30)),
                                          std::cout) == 0
                   ? 0
                   : 3;
    }
    // Validate the content first: a broken folder must never half-build a board.
    const aqar::BoardContent content = aqar::LoadContentFor(options.content);
    // Reached only once loading has returned, since a ContentError leaves the function before any
    // scene is registered.
    RegisterScenes(content);
    // Without a named scene a whole game is played. With one, the scene is only loaded and stepped
    // for a number of frames.
    if (!options.scene) {
        aqar::GameRunOptions run;
        run.seats = seats;
        run.levels = SeatLevels(options);
        run.maxTurns = options.maxTurns;
        run.dice = options.dice == "random" ? aqar::DiceMode::RANDOM : aqar::DiceMode::PHYSICS;
        // The speed goes to two places, the game's own pace and the run's presentation speed, and
        // a change to one needs the other.
        if (options.speed) {
            aqar::Pace::SetSpeed(*options.speed);
            run.presentationSpeed = static_cast<float>(*options.speed);
        }
        // Zero in maxFrames means not given: with maxFrames 0 and frames 500 the limit is 500, and
        // with neither it is -1.
        run.maxFrames =
            options.maxFrames > 0 ? options.maxFrames : (options.frames ? *options.frames : -1);
        return aqar::RunHeadlessWithSaves(options, content, run, std::cout);
    }
    const std::string& scene = *options.scene;
    // Checked before the seats are handed over, so a mistyped name ends the run with nothing
    // started.
    if (!engine::SceneManager::HasScene(scene)) {
        std::fprintf(stderr, "aqar: no scene named '%s'\n", scene.c_str());
        return 2;
    }
    if (options.seats) aqar::HandOverSeats(seats, SeatLevels(options));
    const int frames = options.frames.value_or(60);
    engine::SceneManager::LoadScene(scene);
    engine::HeadlessLoop::RunFrames(frames);
    std::printf("ran %d frames\n", frames);
    return 0;
}

int RunInWindow(const Options& options, const std::vector<bool>& seats, bool seedGiven) {
    const bool screenshot = options.screenshot.has_value();
    // A screenshot skips this check because it lets the window code work offscreen, as set further
    // down.
    if (!screenshot && !HasDisplay()) {
        std::fprintf(stderr,
                     "aqar: no display found; play headless instead: aqar --headless --seats CCCC "
                     "--seed 1\n");
        return 2;
    }
    const aqar::BoardContent content = aqar::LoadContentFor(options.content);
    RegisterScenes(content);
    // Not const, because onStart may replace it with "Main" when the saves call for that.
    std::string scene = FirstScene(options);
    if (!engine::SceneManager::HasScene(scene)) {
        std::fprintf(stderr, "aqar: no scene named '%s'\n", scene.c_str());
        return 2;
    }
    // A person's games each get their own seed; a screenshot or a fixed seed replays.
    if (seedGiven || screenshot)
        aqar::GameSeed::Fix(options.seed);
    else
        aqar::GameSeed::FreshEachGame();
    // Screenshots are a tool: like headless runs they make no sound (and show --mute).
    std::optional<aqar::SoundSession> sound;
    // The session stays empty for screenshots, which is what onStart tests. Otherwise it lives
    // until this function returns, and so outlasts the window loop.
    if (!screenshot)
        sound.emplace(options.mute);
    else
        aqar::SoundPreferences::Apply({}, options.mute);
    // After the kept settings: the command line holds for this run.
    if (options.speed) aqar::Pace::SetSpeed(*options.speed);
    engine::WindowOptions window;
    window.fullscreen = options.fullscreen;
    if (options.window) {
        const auto size = aqar::WindowSize(*options.window);
        window.width = size->first;
        window.height = size->second;
    }
    // An explicit frame count wins. Otherwise a screenshot stops after 60 frames, while a played
    // game gets -1.
    window.frames = options.frames.value_or(screenshot ? 60 : -1);
    // A fixed step together with the fixed seed keeps the picture from depending on how fast the
    // machine draws.
    if (screenshot) {
        window.screenshotPath = *options.screenshot;
        window.allowOffscreen = true;
        window.fixedStep = true;
    }
    // The order matters: seats and saves are settled before the scene loads, and the saves may
    // still change which scene that is. The lambda refers to locals of this function, so it must
    // not be kept after RunWindow returns.
    window.onStart = [&] {
        if (sound) sound->Start();
        if (options.seats) aqar::HandOverSeats(seats, SeatLevels(options));
        if (aqar::PrepareWindowSaves(options, content, !screenshot)) scene = "Main";
        engine::SceneManager::LoadScene(scene);
    };
    std::string error;
    const int status = engine::RunWindow(window, &error);
    if (status != 0) {
        std::fprintf(stderr, "aqar: %s\n", error.c_str());
        if (!screenshot)
            std::fprintf(stderr, "aqar: to play without a window: aqar --headless --seats CCCC\n");
    }
    return status;
}

// At exit, after the run's own output.
int WithFrameStats(int status) {
    // Goes to stderr, which keeps the figures out of the results printed on stdout.
    if (engine::FrameStats::Enabled()) engine::FrameStats::Report(std::cerr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Aqar: a property-trading board game", "aqar"};
    Options options;
    aqar::AddOptions(app, options);
    CLI::App* simulate = app.add_subcommand(
        "simulate", "Play many computer-only games and sum them up (aqar simulate --help)");
    aqar::SimulateOptions simulateOptions;
    aqar::AddSimulateOptions(*simulate, simulateOptions);
    // CallForHelp derives from ParseError, so it has to be caught first. In the other order a
    // request for help would end as an error with status 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << (simulate->parsed() ? simulate->help("aqar") : app.help());
        return 0;
    } catch (const CLI::ParseError& e) {
        // The reason first, on its own line, then the usage.
        std::cerr << "aqar: " << e.what() << "\n\n"
                  << (simulate->parsed() ? simulate->help("aqar") : app.help());
        return 2;
    }

    engine::Log::SetPrintLevel(options.verbose ? engine::LogLevel::INFO
                                               : engine::LogLevel::WARNING);
    if (options.version) {
        std::printf("aqar %s\n", AQAR_VERSION);
        return 0;
    }
    if (options.checkContent)
        return aqar::RunCheckContent(*options.checkContent, std::cout, std::cerr);
    // True when the subcommand was on the command line. RegisterScenes is passed as a function,
    // and returning here means the seats, seed, trace and log handled below do not apply to a
    // simulation.
    if (*simulate) return aqar::RunSimulate(simulateOptions, RegisterScenes);
    if (options.dice == "random" && !options.headless) {
        std::cerr << "aqar: --dice random plays headless games only (add --headless)\n";
        return 2;
    }
    if (options.frameStats) engine::FrameStats::Enable();

    std::vector<bool> seats{true, true, true, true};
    if (options.seats) {
        auto parsed = aqar::ParseSeats(*options.seats);
        if (!parsed) {
            std::cerr << "aqar: --seats wants 2 to 4 letters of H (person), C (computer) and S "
                         "(strong computer), got '"
                      << *options.seats << "'\n";
            return 2;
        }
        seats = *parsed;
    }
    // Refused before any output is opened, so a bad combination leaves the trace and log files
    // untouched.
    if (std::optional<std::string> refused = aqar::RefusedCombination(options)) {
        std::cerr << "aqar: " << *refused << "\n";
        return 2;
    }
    engine::Random::InitState(options.seed);
    // Declared before the trace scope on purpose: locals are destroyed in reverse order, so the
    // stream outlives the scope that was given it.
    std::unique_ptr<std::ostream> traceStream;
    if (options.trace) {
        std::string error;
        if (!(traceStream = aqar::OpenTraceOutput(*options.trace, error))) {
            std::cerr << "aqar: " << error << "\n";
            return 2;
        }
    }
    // Empty unless a trace was asked for. Once set, it stays in place until main returns, covering
    // the whole run.
    std::optional<aqar::EventTraceScope> trace;
    if (traceStream) trace.emplace(*traceStream, options.traceListeners);
    std::unique_ptr<std::ostream> logStream;
    if (options.log) {
        std::string error;
        // A null stream means failure, with the reason in error. The 9 in the replacement is the
        // length of "the trace".
        if (!(logStream = aqar::OpenTraceOutput(*options.log, error))) {
            // The same checks as the trace's; the message names what this file is for.
            if (const auto at = error.find("the trace"); at != std::string::npos)
                error.replace(at, 9, "the log");
            std::cerr << "aqar: " << error << "\n";
            return 2;
        }
        // Only a raw pointer is handed over, and logStream keeps ownership.
        aqar::EventLog::SetOutput(logStream.get());
    }
    try {
        // Counting the option tells a seed that was typed from the default value, which
        // options.seed alone cannot show.
        const int status = options.headless ? RunHeadless(options, seats)
                                            : RunInWindow(options, seats, app.count("--seed") > 0);
        // A file that opened may still refuse the writes (a full disk).
        if (traceStream && !traceStream->flush()) {
            std::fprintf(stderr, "aqar: writing the trace to '%s' failed\n",
                         options.trace->c_str());
            return 2;
        }
        // Detached before the last flush, so the check below covers everything the log wrote and
        // the pointer is gone before logStream is destroyed.
        aqar::EventLog::SetOutput(nullptr);
        // The stream remembers an earlier failed write, so testing it after the flush also catches
        // errors from the middle of the run. Status 2 then replaces the run's own status.
        if (logStream && !logStream->flush()) {
            std::fprintf(stderr, "aqar: writing the log to '%s' failed\n", options.log->c_str());
            return 2;
        }
        return WithFrameStats(status);
    } catch (const aqar::ContentError& e) {
        std::cerr << "aqar: " << e.what() << "\n";
        return 2;
    }
}
