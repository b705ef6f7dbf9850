#pragma once
// A headless game of the shipped content from one seed, with its trace: the set-up and the
// clean-up that every whole-game test of this folder shares. An error line in the log fails the
// test.

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "app/Trace.h"
#include "engine/core/Random.h"
#include "game/content/ContentLoader.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "support/CleanEngine.h"

namespace seededgame {

struct SeededGame {
    aqar::GameRunResult result;
    std::string trace;
};

// `before` runs once the scenes are registered and the seed is set, just before the game.
inline SeededGame Play(unsigned seed, const aqar::GameRunOptions& options,
                       const std::function<void()>& before = {}) {
    testsupport::CleanEngine clean;
    aqar::RegisterMenuScenes();
    aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
    engine::Random::InitState(seed);
    if (before) before();
    std::ostringstream trace;
    SeededGame game;
    {
        aqar::EventTraceScope scope(trace);
        game.result = aqar::PlayHeadlessGame(options);
    }
    game.trace = trace.str();
    return game;
}

// Each trace line without its frame and time: the same raises, whenever they came.
inline std::vector<std::string> Raises(const std::string& trace) {
    std::vector<std::string> raises;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        nlohmann::ordered_json raise = nlohmann::ordered_json::parse(line);
        raise.erase("frame");
        raise.erase("time");
        raises.push_back(raise.dump());
    }
    return raises;
}

}  // namespace seededgame
