// The presentation speed changes when things happen, never what happens: a whole game played
// with instant presentation raises the same channels with the same senders and payloads, in
// the same order, as at the speed a person sees, with drawn dice and with thrown ones.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "app/Trace.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/content/ContentLoader.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "tests/game/turns/SeededGame.h"

namespace {

struct Played {
    aqar::GameRunResult result;
    std::vector<std::string> raises;  // each trace line without its frame and time
};

Played Play(unsigned seed, aqar::DiceMode dice, float speed) {
    aqar::GameRunOptions options;
    options.dice = dice;
    options.presentationSpeed = speed;
    seededgame::SeededGame game = seededgame::Play(seed, options);
    return {game.result, seededgame::Raises(game.trace)};
}

TEST(PresentationSpeed, InstantPresentationPlaysTheSameGameInFewerFrames) {
    struct Case {
        aqar::DiceMode dice;
        unsigned seed;
    };
    for (const Case& c : {Case{aqar::DiceMode::RANDOM, 5}, Case{aqar::DiceMode::PHYSICS, 2}}) {
        SCOPED_TRACE(c.seed);
        const Played seen = Play(c.seed, c.dice, 1.0f);
        const Played instant = Play(c.seed, c.dice, engine::Tweens::kInstant);
        ASSERT_FALSE(seen.result.winner.empty());
        EXPECT_EQ(instant.result.winner, seen.result.winner);
        EXPECT_EQ(instant.result.turns, seen.result.turns);
        EXPECT_EQ(instant.result.bankruptSeats, seen.result.bankruptSeats);
        EXPECT_EQ(instant.raises, seen.raises);
        EXPECT_LT(instant.result.frames * 5, seen.result.frames);
    }
    EXPECT_EQ(engine::Tweens::Speed(), 1.0f);
}

}  // namespace
