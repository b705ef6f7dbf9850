// Whole games with strong computers on the shipped content, played in-process as
// `aqar --headless --seats SSSS` plays them, read back through the event trace.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/Seats.h"
#include "app/Trace.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/content/ContentLoader.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MenuScenes.h"
#include "tests/game/turns/SeededGame.h"

namespace {

struct Played {
    aqar::GameRunResult result;
    std::string trace;
    std::map<std::string, int> raised;  // channel -> raises
};

Played Play(const std::string& seats, unsigned seed) {
    aqar::GameRunOptions options;
    options.seats = *aqar::ParseSeats(seats);
    options.levels = aqar::ParseSeatLevels(seats);
    seededgame::SeededGame game = seededgame::Play(seed, options);
    Played played{game.result, game.trace, {}};
    std::istringstream in(played.trace);
    const std::string key = "\"channel\":\"";
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find(key);
        if (at == std::string::npos) continue;
        const std::size_t from = at + key.size();
        ++played.raised[line.substr(from, line.find('"', from) - from)];
    }
    return played;
}

TEST(StrongSeats, LettersNameEachSeatsPlayer) {
    EXPECT_EQ(aqar::ParseSeats("HCSs"), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(aqar::ParseSeatLevels("HCSs"),
              (std::vector<aqar::ComputerLevel>{
                  aqar::ComputerLevel::STANDARD, aqar::ComputerLevel::STANDARD,
                  aqar::ComputerLevel::STRONG, aqar::ComputerLevel::STRONG}));
    for (const char* bad : {"S", "SSSSS", "HSX", ""}) EXPECT_FALSE(aqar::ParseSeats(bad)) << bad;
}

// Four strong computers build, mortgage, redeem, trade and auction through the buttons and
// taps a person uses, and the game still ends with a winner.
TEST(StrongGame, GoesThroughEveryKindOfAction) {
    Played played = Play("SSSS", 1);
    EXPECT_FALSE(played.result.winner.empty()) << "no winner after " << played.result.turns;
    EXPECT_FALSE(played.result.stalled);
    for (const char* channel :
         {"OnUpgrade", "OnMortgage", "OnDemortgage", "OnMakeTrade", "OnEnterAuction",
          "OnUpgradeClicked", "OnMortgageClicked", "OnTradeClicked", "OnTouched"})
        EXPECT_GT(played.raised[channel], 0) << channel;
    EXPECT_EQ(played.raised["OnDeclareWinner"], 1);
}

TEST(StrongGame, SameSeedGivesTheSameGameTwice) {
    Played first = Play("SCSC", 5);
    Played second = Play("SCSC", 5);
    ASSERT_FALSE(first.trace.empty());
    EXPECT_EQ(first.result.winner, second.result.winner);
    EXPECT_EQ(first.result.turns, second.result.turns);
    EXPECT_TRUE(first.trace == second.trace);
}

// Strong and standard computers side by side: each plays its own turns to the end.
TEST(StrongGame, MixedSeatsEndWithAWinner) {
    for (unsigned seed : {2u, 3u}) {
        Played played = Play("CSCS", seed);
        EXPECT_FALSE(played.result.winner.empty()) << "seed " << seed;
        EXPECT_FALSE(played.result.stalled) << "seed " << seed;
    }
}

}  // namespace
