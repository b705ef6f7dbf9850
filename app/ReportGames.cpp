#include "app/ReportGames.h"

#include "app/GameRun.h"
#include "app/Seats.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/report/StatsCollector.h"
#include "game/scenes/MainScene.h"

namespace aqar {

std::vector<GameStats> PlayGamesForReport(const BoardContent& content, const ReportGamesOptions& options) {
    std::vector<GameStats> games;
    const std::vector<bool> seats = ParseSeats(options.seats).value_or(std::vector<bool>{true, true, true, true});
    for (int i = 0; i < options.games; ++i) {
        const std::uint64_t seed = options.firstSeed + static_cast<std::uint64_t>(i);
        engine::Engine::Reset();
        RegisterMainScene(content);
        engine::Random::InitState(seed);
        StatsCollector collector(options.seats, seed);
        GameRunOptions run;
        run.seats = seats;
        run.maxTurns = options.maxTurns;
        const GameRunResult result = PlayHeadlessGame(run);
        GameStats stats = collector.stats();
        stats.turns = result.turns;
        if (result.winner.empty()) stats.winnerSeat = -1;
        games.push_back(std::move(stats));
    }
    engine::Engine::Reset();
    return games;
}

}  // namespace aqar
