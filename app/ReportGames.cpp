/*
 * Plays a series of consecutive seeds in one process and collects the statistics of each game.
 * Every round sets up the engine, scene, seed and collector in that order and then plays to an
 * end.
 */
#include "app/ReportGames.h"

#include "app/GameRun.h"
#include "app/Seats.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/report/StatsCollector.h"
#include "game/scenes/MainScene.h"

namespace aqar {

std::vector<GameStats> PlayGamesForReport(const BoardContent& content,
                                          const ReportGamesOptions& options) {
    std::vector<GameStats> games;
    const std::vector<bool> seats =
        ParseSeats(options.seats).value_or(std::vector<bool>{true, true, true, true});
    for (int i = 0; i < options.games; ++i) {
        const std::uint64_t seed = options.firstSeed + static_cast<std::uint64_t>(i);
        // The reset comes before the registration, the seeding and the collector, so that all
        // three belong to the game about to start.
        engine::Engine::Reset();
        RegisterMainScene(content);
        engine::Random::InitState(seed);
        StatsCollector collector(options.seats, seed);
        GameRunOptions run;
        run.seats = seats;
        run.maxTurns = options.maxTurns;
        run.dice = options.physicsDice ? DiceMode::PHYSICS : DiceMode::RANDOM;
        run.presentationSpeed = engine::Tweens::kInstant;
        const GameRunResult result = PlayHeadlessGame(run);
        GameStats stats = collector.stats();
        // The run's own count replaces the collector's, since it is held to maxTurns. A game
        // without a winner is kept with seat -1, so each seed yields one entry.
        stats.turns = result.turns;
        stats.winnerSeat = result.winnerSeat;
        games.push_back(std::move(stats));
    }
    engine::Engine::Reset();
    return games;
}

}  // namespace aqar
