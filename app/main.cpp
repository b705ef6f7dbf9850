#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/HeadlessLoop.h"

namespace {

struct Options {
    bool headless = false;
    bool version = false;
    int frames = 60;
    std::uint64_t seed = 1;
};

int RunHeadless(const Options& options) {
    engine::Random::InitState(options.seed);
    engine::HeadlessLoop::RunFrames(options.frames);
    std::printf("ran %d frames\n", options.frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Aqar: a property-trading board game", "aqar"};
    Options options;
    app.add_flag("--version", options.version, "Print the version and exit");
    app.add_flag("--headless", options.headless, "Run without a window");
    app.add_option("--seed", options.seed, "Seed for every random draw of the run")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--frames", options.frames, "Frames to run headless")
        ->check(CLI::Range(0, 100000000));

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "aqar: " << e.what() << "\n\n" << app.help();
        return 2;
    }

    if (options.version) {
        std::printf("aqar %s\n", AQAR_VERSION);
        return 0;
    }
    if (options.headless) return RunHeadless(options);
    std::fprintf(stderr, "aqar: the window is not built yet; run with --headless\n");
    return 2;
}
