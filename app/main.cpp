// The aqar command: parses the command line, then runs the game in a window, headless, or one
// of the tools. Errors at this boundary become one line and exit status 2.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/ContentCommand.h"
#include "app/GameRun.h"
#include "app/Seats.h"
#include "app/Simulate.h"
#include "app/Trace.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/platform/sdl/RunWindow.h"
#include "game/content/ContentError.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "game/scenes/PrototypeScene.h"

namespace {

struct Options {
    bool headless = false;
    bool version = false;
    std::optional<int> frames;
    std::uint64_t seed = 1;
    std::optional<std::string> checkContent;
    std::optional<std::string> content;
    std::optional<std::string> scene;
    std::optional<std::string> seats;
    int maxTurns = 2000;
    long maxFrames = -1;
    std::optional<std::string> trace;
    std::optional<std::string> screenshot;
    bool prototype = false;
    bool fullscreen = false;
    bool verbose = false;
    std::string dice = "physics";
    bool frameStats = false;
};

// Every scene of the game, in build order: "Start" must be 0, the scene a finished game
// returns to.
void RegisterScenes(const aqar::BoardContent& content) {
    aqar::RegisterMenuScenes();
    aqar::RegisterMainScene(content);
    aqar::RegisterPrototypeScene();
    engine::SceneManager::RegisterScene("Empty", [](engine::SceneBuild&) {});
}

// The scene a run opens: the prototype, the one named, the board when seats are given, or the
// start menu.
std::string FirstScene(const Options& options) {
    if (options.prototype) return "Prototype";
    if (options.scene) return *options.scene;
    return options.seats ? "Main" : "Start";
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Opens the trace file (or standard output for "-"); null with a message when it cannot be
// written.
std::unique_ptr<std::ostream> OpenTrace(const std::string& path) {
    if (path == "-") return std::make_unique<std::ostream>(std::cout.rdbuf());
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*file) {
        std::fprintf(stderr, "aqar: cannot write the trace to '%s'\n", path.c_str());
        return nullptr;
    }
    return file;
}

std::vector<aqar::ComputerLevel> SeatLevels(const Options& options) {
    return options.seats ? aqar::ParseSeatLevels(*options.seats)
                         : std::vector<aqar::ComputerLevel>{};
}

int RunHeadless(const Options& options, const std::vector<bool>& seats) {
    if (options.prototype || options.scene == std::optional<std::string>("Prototype")) {
        const long cap = options.maxFrames > 0 ? options.maxFrames : 200000;
        return aqar::RunPrototypeHeadless(options.seed, static_cast<int>(std::min(cap, 1L << 30)),
                                          std::cout) == 0
                   ? 0
                   : 3;
    }
    // Validate the content first: a broken folder must never half-build a board.
    RegisterScenes(aqar::LoadContentFor(options.content));
    if (!options.scene) {
        aqar::GameRunOptions run;
        run.seats = seats;
        run.levels = SeatLevels(options);
        run.maxTurns = options.maxTurns;
        run.dice = options.dice == "random" ? aqar::DiceMode::RANDOM : aqar::DiceMode::PHYSICS;
        run.maxFrames = options.maxFrames > 0 ? options.maxFrames
                                              : (options.frames ? *options.frames : -1);
        return aqar::RunHeadlessGame(run, std::cout);
    }
    const std::string& scene = *options.scene;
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

int RunInWindow(const Options& options, const std::vector<bool>& seats) {
    const bool screenshot = options.screenshot.has_value();
    if (!screenshot && !HasDisplay()) {
        std::fprintf(stderr,
                     "aqar: no display found; play headless instead: aqar --headless --seats CCCC "
                     "--seed 1\n");
        return 2;
    }
    RegisterScenes(aqar::LoadContentFor(options.content));
    const std::string scene = FirstScene(options);
    if (!engine::SceneManager::HasScene(scene)) {
        std::fprintf(stderr, "aqar: no scene named '%s'\n", scene.c_str());
        return 2;
    }
    engine::WindowOptions window;
    window.fullscreen = options.fullscreen;
    window.frames = options.frames.value_or(screenshot ? 60 : -1);
    if (screenshot) {
        window.screenshotPath = *options.screenshot;
        window.allowOffscreen = true;
        window.fixedStep = true;
    }
    window.onStart = [&] {
        if (options.seats) aqar::HandOverSeats(seats, SeatLevels(options));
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

// The seed as digits that fit 64 bits: the conversion alone would turn a longer number into
// the largest seed without a word, and report a sign against a range of 300 digits.
CLI::Validator SeedText() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            const auto [at, error] = std::from_chars(text.data(), end, value);
            if (text.empty() || error != std::errc() || at != end)
                return "wants a whole number from 0 to 18446744073709551615, got '" + text + "'";
            return "";
        },
        "UINT");
}

void AddOptions(CLI::App& app, Options& options) {
    app.add_flag("--version", options.version, "Print the version and exit");
    app.add_flag("--headless", options.headless,
                 "Play without a window: the board game to its end, or --scene for --frames");
    app.add_option("--seed", options.seed, "Seed for every random draw of the run")
        ->check(SeedText());
    app.add_option("--seats", options.seats,
                   "Seats of the board game, 2 to 4 letters: H a person, C a standard computer, "
                   "S a strong computer (HCCS)");
    app.add_option("--frames", options.frames,
                   "Frames to run, then exit (headless: of 1/60 s; a headless game: its cap)")
        ->check(CLI::Range(0, 100000000));
    app.add_option("--max-turns", options.maxTurns,
                   "A headless game that reaches this many turns ends without a winner")
        ->check(CLI::Range(1, 10000000));
    app.add_option("--max-frames", options.maxFrames,
                   "A headless game that runs this many frames ends without a winner")
        ->check(CLI::Range(1L, 1000000000L));
    app.add_option("--trace", options.trace,
                   "Write every event as a JSON line to this file (- for standard output)");
    app.add_option("--screenshot", options.screenshot,
                   "Render the frames asked with --frames (default 60), save this PNG and exit");
    app.add_flag("--prototype", options.prototype, "Play the flat board prototype");
    app.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen (F11 toggles it)");
    app.add_option("--check-content", options.checkContent,
                   "Validate a content folder and exit (0: valid, 2: the first problem)");
    app.add_option("--content", options.content, "Play with the content of another folder");
    app.add_option("--scene", options.scene, "Open this scene directly (Start, Setup, Main, ...)");
    app.add_flag("--verbose", options.verbose, "Print the diagnostic log's info lines too");
    app.add_option("--dice", options.dice,
                   "Headless game: physics (default) throws the dice, random draws their faces "
                   "as `aqar simulate` does")
        ->check(CLI::IsMember({"random", "physics"}));
    app.add_flag("--frame-stats", options.frameStats,
                 "At exit, print the frame count, the median, 99th percentile and longest frame "
                 "times and the slowest frames");
}

// At exit, after the run's own output.
int WithFrameStats(int status) {
    if (engine::FrameStats::Enabled()) engine::FrameStats::Report(std::cerr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Aqar: a property-trading board game", "aqar"};
    Options options;
    AddOptions(app, options);
    CLI::App* simulate = app.add_subcommand(
        "simulate", "Play many computer-only games and sum them up (aqar simulate --help)");
    aqar::SimulateOptions simulateOptions;
    aqar::AddSimulateOptions(*simulate, simulateOptions);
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

    engine::Log::SetPrintLevel(options.verbose ? engine::LogLevel::INFO : engine::LogLevel::WARNING);
    if (options.version) {
        std::printf("aqar %s\n", AQAR_VERSION);
        return 0;
    }
    if (options.checkContent) return aqar::RunCheckContent(*options.checkContent, std::cout, std::cerr);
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
    if (options.screenshot && options.screenshot->empty()) {
        std::cerr << "aqar: --screenshot wants the name of the PNG file to write\n";
        return 2;
    }
    engine::Random::InitState(options.seed);
    std::unique_ptr<std::ostream> traceStream;
    if (options.trace && !(traceStream = OpenTrace(*options.trace))) return 2;
    std::optional<aqar::EventTraceScope> trace;
    if (traceStream) trace.emplace(*traceStream);
    try {
        const int status =
            options.headless ? RunHeadless(options, seats) : RunInWindow(options, seats);
        // A file that opened may still refuse the writes (a full disk).
        if (traceStream && !traceStream->flush()) {
            std::fprintf(stderr, "aqar: writing the trace to '%s' failed\n", options.trace->c_str());
            return 2;
        }
        return WithFrameStats(status);
    } catch (const aqar::ContentError& e) {
        std::cerr << "aqar: " << e.what() << "\n";
        return 2;
    }
}
