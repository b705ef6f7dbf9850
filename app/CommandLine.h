#pragma once
// The aqar command line: its options, their checks, and the combinations it refuses.

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace aqar {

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
    bool traceListeners = false;  // each trace line names the listeners it reached
    std::optional<std::string> screenshot;
    bool prototype = false;
    bool fullscreen = false;
    std::optional<std::string> window;  // WxH
    bool verbose = false;
    std::string dice = "physics";
    bool frameStats = false;
    bool mute = false;
    std::optional<int> speed;
    std::optional<std::string> log;
    std::vector<std::string> saveAt;    // N FILE
    std::optional<std::string> resume;  // "": the data folder's save
    std::optional<std::string> dataDir;
    bool autosave = false;  // headless runs too
};

void AddOptions(CLI::App& app, Options& options);

// The one-line reason (without the "aqar: " prefix) when options parsed one by one do not go
// together; nothing when they do.
std::optional<std::string> RefusedCombination(const Options& options);

// The window's logical size from "WxH" (each from 200 to 8192); nothing when it is not one.
std::optional<std::pair<int, int>> WindowSize(const std::string& text);

}  // namespace aqar
