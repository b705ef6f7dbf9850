// A headless frame of a scene whose components each do a trivial update.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
class Counter : public engine::Component {
  public:
    int ticks = 0;

  protected:
    void Update() override { ++ticks; }
};

void BM_HeadlessFrame(benchmark::State& state) {
    engine::Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    // Ten objects of a hundred children each: a shallow tree like a board of squares.
    for (int i = 0; i < count / 100; ++i) {
        engine::GameObject* group = engine::GameObject::Create("group");
        for (int j = 0; j < 100; ++j)
            engine::GameObject::Create("item", group)->AddComponent<Counter>();
    }
    engine::Engine::Frame(1.0f / 60);  // everything starts
    for (auto _ : state) engine::Engine::Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::Reset();
}
BENCHMARK(BM_HeadlessFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
}  // namespace
