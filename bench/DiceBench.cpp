// The board scene's dice: how much game time a throw takes to come to rest, what one
// physics step costs with the two dice, their tray and the shipped board's squares, and what
// reading their faces costs in a frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/content/ContentLoader.h"
#include "game/events/Channels.h"
#include "game/events/GameEventListener.h"
#include "game/players/DiceController.h"
#include "game/players/DiceStat.h"
#include "game/scenes/BoardBuilder.h"
#include "game/scenes/DiceBuilder.h"

namespace {

struct DiceOnBoard {
    aqar::DiceController* dice = nullptr;
    engine::PhysicsWorld* world = nullptr;

    explicit DiceOnBoard(unsigned seed) {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Log::SetPrintLevel(engine::LogLevel::WARNING);
        engine::Random::InitState(seed);
        aqar::BoardBuilder::Build(aqar::ContentLoader::LoadEmbedded());
        dice = aqar::DiceBuilder::Build();
        engine::HeadlessLoop::RunFrames(1);
        world = engine::PhysicsWorld::Find(engine::SceneManager::ActiveScene());
    }
    ~DiceOnBoard() {
        engine::Engine::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Log::SetPrintLevel(engine::LogLevel::INFO);
    }
    DiceOnBoard(const DiceOnBoard&) = delete;
    DiceOnBoard& operator=(const DiceOnBoard&) = delete;

    // Throws both dice straight from the physics, without the controller's presentation.
    void Throw() {
        dice->die1->RollDie();
        dice->die2->RollDie();
    }
    bool Rolling() const { return dice->die1->IsRolling() || dice->die2->IsRolling(); }
};

double Percentile(std::vector<double> sorted, double share) {
    const auto at = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[at];
}

// Whole game frames through the controller, from the roll request to the frame in which it
// sees both dice asleep, then through the presentation to the announcement.
void BM_DiceThrowToRest(benchmark::State& state) {
    constexpr int kThrows = 1000;
    constexpr int kMaxFrames = 60 * 60;
    std::vector<double> rest;
    int stuck = 0, withinThreeSeconds = 0;
    for (auto _ : state) {
        DiceOnBoard board(20240611);
        rest.clear();
        stuck = 0;
        withinThreeSeconds = 0;
        for (int i = 0; i < kThrows; ++i) {
            board.dice->OnRollDice(true);
            const float thrownAt = engine::Time::time();
            if (!engine::HeadlessLoop::RunUntil([&] { return board.dice->rolls == 0; }, kMaxFrames))
                ++stuck;
            const double seconds = engine::Time::time() - thrownAt;
            rest.push_back(seconds);
            if (seconds <= 3.0) ++withinThreeSeconds;
            engine::HeadlessLoop::RunUntil([&] { return !board.dice->presenting(); }, kMaxFrames);
        }
    }
    std::sort(rest.begin(), rest.end());
    state.counters["median_s"] = Percentile(rest, 0.5);
    state.counters["p99_s"] = Percentile(rest, 0.99);
    state.counters["max_s"] = rest.back();
    state.counters["within_3s_share"] = withinThreeSeconds / static_cast<double>(kThrows);
    state.counters["stuck"] = stuck;
}
BENCHMARK(BM_DiceThrowToRest)->Iterations(1)->Unit(benchmark::kMillisecond);

// One fixed step while the dice tumble; thrown again whenever both have come to rest.
void BM_DicePhysicsStepTumbling(benchmark::State& state) {
    DiceOnBoard board(11);
    board.Throw();
    for (auto _ : state) {
        board.world->Step(engine::Physics::kFixedStep);
        if (!board.Rolling()) {
            state.PauseTiming();
            board.Throw();
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = board.world->bodyCount();
    state.counters["statics"] = board.world->staticCount();
}
BENCHMARK(BM_DicePhysicsStepTumbling);

// One fixed step with the dice at rest in their tray, out of the physics: the cost between
// throws.
void BM_DicePhysicsStepAtRest(benchmark::State& state) {
    DiceOnBoard board(11);
    for (auto _ : state) board.world->Step(engine::Physics::kFixedStep);
}
BENCHMARK(BM_DicePhysicsStepAtRest);

// A frame's face readings (each die's own step, then the controller's), with the dice lying
// still (range 0) or turned to a new pose before each frame, as a tumble turns them (1).
void BM_DiceFacesPerFrame(benchmark::State& state) {
    DiceOnBoard board(11);
    const bool moving = state.range(0) != 0;
    aqar::DiceStat* dice[2] = {board.dice->die1, board.dice->die2};
    const glm::quat turn = glm::angleAxis(0.1f, glm::normalize(glm::vec3(1, 2, 3)));
    for (auto _ : state) {
        if (moving)
            for (aqar::DiceStat* die : dice)
                die->transform().SetRotation(die->transform().rotation() * turn);
        for (int read = 0; read < 2; ++read)
            for (aqar::DiceStat* die : dice) die->DetectSide();
        benchmark::DoNotOptimize(dice[0]->side + dice[1]->side);
    }
}
BENCHMARK(BM_DiceFacesPerFrame)->Arg(0)->Arg(1);

}  // namespace
