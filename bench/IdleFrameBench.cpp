// A frame of the board scene while nothing happens: a person's seat has the turn and the HUD
// waits for the roll button, the dice lie still, nothing moves. What it costs is the engine's
// fixed price of a frame.

#include <benchmark/benchmark.h>

#include "app/Seats.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessLoop.h"
#include "game/content/ContentLoader.h"
#include "game/scenes/MainScene.h"

namespace {

void BM_IdleFrameWaitingForAPerson(benchmark::State& state) {
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Log::SetPrinting(false);
    aqar::RegisterMainScene(aqar::ContentLoader::LoadEmbedded());
    engine::Random::InitState(1);
    aqar::HandOverSeats({false, true, true, true});
    engine::SceneManager::LoadScene("Main");
    // Ten seconds of game time: the scene is built, started and every opening move is over.
    engine::HeadlessLoop::RunFrames(600);
    for (auto _ : state) engine::Engine::Frame(engine::HeadlessLoop::kFrameSeconds);
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
}
BENCHMARK(BM_IdleFrameWaitingForAPerson)->Unit(benchmark::kMicrosecond);

}  // namespace
