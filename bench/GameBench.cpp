// Whole four-computer headless games on the shipped content, as `aqar --headless` plays them.

#include <benchmark/benchmark.h>

#include "app/GameRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/content/ContentLoader.h"
#include "game/scenes/MainScene.h"

namespace {

aqar::GameRunResult PlaySeed(unsigned seed) {
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Log::SetPrinting(false);
    aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
    engine::Random::InitState(seed);
    return aqar::PlayHeadlessGame(aqar::GameRunOptions{});
}

// One game per repetition, a new seed each time; read the median of the 20.
void BM_WholeHeadlessGame(benchmark::State& state) {
    static unsigned seed = 0;
    ++seed;
    long turns = 0;
    for (auto _ : state) {
        aqar::GameRunResult result = PlaySeed(seed);
        turns = result.turns;
        benchmark::DoNotOptimize(result);
    }
    state.counters["turns"] = static_cast<double>(turns);
}
BENCHMARK(BM_WholeHeadlessGame)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Frames per second the headless loop sustains through whole games (scene load included).
void BM_HeadlessFramesPerSecond(benchmark::State& state) {
    long frames = 0;
    unsigned seed = 100;
    for (auto _ : state) frames += PlaySeed(++seed).frames;
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFramesPerSecond)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
