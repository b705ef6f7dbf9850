// The aqar command: parses the command line, then runs the game in a window, headless, or one
// of the tools. Errors at this boundary become one line and exit status 2.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "app/ContentCommand.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/content/ContentError.h"
#include "game/scenes/MainScene.h"

namespace {

struct Options {
    bool headless = false;
    bool version = false;
    int frames = 60;
    std::uint64_t seed = 1;
    std::optional<std::string> checkContent;
    std::optional<std::string> content;
    std::optional<std::string> scene;
    bool verbose = false;
};

// Every scene of the game, in build order.
void RegisterScenes(const aqar::BoardContent& content) {
    engine::SceneManager::RegisterScene("Empty", [](engine::SceneBuild&) {});
    aqar::RegisterMainScene(content);
}

int RunHeadless(const Options& options) {
    engine::Random::InitState(options.seed);
    // Validate the content first: a broken folder must never half-build a board.
    RegisterScenes(aqar::LoadContentFor(options.content));
    const std::string scene = options.scene.value_or("Empty");
    if (!engine::SceneManager::HasScene(scene)) {
        std::fprintf(stderr, "aqar: no scene named '%s'\n", scene.c_str());
        return 2;
    }
    engine::SceneManager::LoadScene(scene);
    engine::HeadlessLoop::RunFrames(options.frames);
    std::printf("ran %d frames\n", options.frames);
    return 0;
}

void AddOptions(CLI::App& app, Options& options) {
    app.add_flag("--version", options.version, "Print the version and exit");
    app.add_flag("--headless", options.headless, "Run without a window");
    app.add_option("--seed", options.seed, "Seed for every random draw of the run")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--frames", options.frames, "Frames of 1/60 s to run headless")
        ->check(CLI::Range(0, 100000000));
    app.add_option("--check-content", options.checkContent,
                   "Validate a content folder and exit (0: valid, 2: the first problem)");
    app.add_option("--content", options.content, "Play with the content of another folder");
    app.add_option("--scene", options.scene, "Open this scene directly (for example Main)");
    app.add_flag("--verbose", options.verbose, "Print the diagnostic log's info lines too");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Aqar: a property-trading board game", "aqar"};
    Options options;
    AddOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "aqar: " << e.what() << "\n\n" << app.help();
        return 2;
    }

    engine::Log::SetPrintLevel(options.verbose ? engine::LogLevel::INFO : engine::LogLevel::WARNING);
    if (options.version) {
        std::printf("aqar %s\n", AQAR_VERSION);
        return 0;
    }
    if (options.checkContent) return aqar::RunCheckContent(*options.checkContent, std::cout, std::cerr);
    try {
        if (options.headless) return RunHeadless(options);
    } catch (const aqar::ContentError& e) {
        std::cerr << "aqar: " << e.what() << "\n";
        return 2;
    }
    std::fprintf(stderr, "aqar: the window is not built yet; run with --headless\n");
    return 2;
}
