// One headless frame of a scene with 100 running tweens, against the same scene standing still.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr int kTweens = 100;
constexpr float kFrame = 1.0f / 60.0f;

enum class Load { NONE, MOVES, STEP_SEQUENCES };

void BuildScene(Load load) {
    engine::Engine::Reset();
    for (int i = 0; i < kTweens; ++i) {
        engine::GameObject* o = engine::GameObject::Create("token" + std::to_string(i));
        engine::Transform& t = o->GetTransform();
        if (load == Load::MOVES) engine::Tweens::Move(t, {float(i), 1, 0}, 1.0f).SetLoops(-1);
        if (load != Load::STEP_SEQUENCES) continue;
        // A token's move: ten hops, a turn at two corners, the landing pause; endless.
        auto seq = engine::Tweens::Sequence();
        for (int step = 0; step < 10; ++step) {
            seq.Append(engine::Tweens::Jump(t, {float(step), 0, float(i)}, 0.5f, 1, 0.3f));
            if (step % 5 == 4)
                seq.Join(engine::Tweens::Rotate(t, {0, 90.0f * float(step / 5 + 1), 0}, 0.3f));
        }
        seq.AppendInterval(1.0f).SetLoops(-1);
    }
}

void RunFrames(benchmark::State& state, Load load) {
    BuildScene(load);
    engine::Engine::Frame(kFrame);  // tweens start on the frame after they are made
    for (auto _ : state) engine::Engine::Frame(kFrame);
    state.counters["tweens"] = engine::Tweens::PlayingCount();
    engine::Engine::Reset();
}
}  // namespace

static void BM_TweenFrameStill100Objects(benchmark::State& state) {
    RunFrames(state, Load::NONE);
}
BENCHMARK(BM_TweenFrameStill100Objects);

static void BM_TweenFrame100Moves(benchmark::State& state) {
    RunFrames(state, Load::MOVES);
}
BENCHMARK(BM_TweenFrame100Moves);

static void BM_TweenFrame100StepSequences(benchmark::State& state) {
    RunFrames(state, Load::STEP_SEQUENCES);
}
BENCHMARK(BM_TweenFrame100StepSequences);
