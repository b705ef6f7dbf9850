// Raising a channel: the record made for each raise, handed to every listener's handler.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"

namespace {

// Starts from a reset engine and attaches count listeners to one channel. They keep a reference to
// heard, so the caller's variable must outlive every raise.
aqar::GameEvent& ChannelWithListeners(int count, int& heard) {
    engine::Engine::Reset();
    // The count is part of the name, so each size raises its own channel, such as
    // "bench.raise.10".
    aqar::GameEvent& channel = aqar::GameEvent::Get("bench.raise." + std::to_string(count));
    for (int i = 0; i < count; ++i) {
        auto* listener =
            engine::GameObject::Create("listener")->AddComponent<aqar::GameEventListener>(&channel);
        // The result of As is used without a null test, so each raise on this channel must carry a
        // DiceRolledEventData.
        listener->response.AddListener([&heard](engine::Component*, const aqar::Payload& data) {
            heard += data.As<aqar::DiceRolledEventData>()->diceValue;
        });
    }
    return channel;
}

void BM_RaiseWithNewRecord(benchmark::State& state) {
    int heard = 0;
    aqar::GameEvent& channel = ChannelWithListeners(static_cast<int>(state.range(0)), heard);
    for (auto _ : state) {
        // Made inside the timed loop, so its allocation is part of the measured cost.
        auto record = std::make_shared<aqar::DiceRolledEventData>();
        record->diceValue = 7;
        channel.Raise(nullptr, aqar::Payload::Share(std::move(record)));
    }
    benchmark::DoNotOptimize(heard);
    // An item is one delivery to one listener: 1000 iterations with 10 listeners count as 10000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Engine::Reset();
}
BENCHMARK(BM_RaiseWithNewRecord)->Arg(1)->Arg(10)->Arg(100);

// The same raise through a declaration, which finds its channel by name among all the game's.
void BM_RaiseThroughDeclaration(benchmark::State& state) {
    static constexpr aqar::Channel<aqar::DiceRolledEventData> declared{"bench.declared"};
    engine::Engine::Reset();
    // Creates the game's channels first, so the lookup by name searches a realistically full
    // registry.
    for (std::string_view name : aqar::Channels::All) aqar::GameEvent::Get(name);
    int heard = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto* listener = engine::GameObject::Create("listener")
                             ->AddComponent<aqar::GameEventListener>(&declared.event());
        // Unlike the handler above, this one receives the record already typed, so the cost of
        // that step is measured too.
        aqar::Listen(
            listener, declared,
            [&heard](engine::Component*, aqar::DiceRolledEventData& d) { heard += d.diceValue; });
    }
    for (auto _ : state) declared.Raise(nullptr, aqar::DiceRolledEventData{7, false, true});
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Engine::Reset();
}
BENCHMARK(BM_RaiseThroughDeclaration)->Arg(1)->Arg(10)->Arg(100);

// The baseline for the two benchmarks above: no record is made or read, which leaves the cost of
// the raise and the handler calls.
void BM_RaiseWithNoPayload(benchmark::State& state) {
    engine::Engine::Reset();
    aqar::GameEvent& channel =
        aqar::GameEvent::Get("bench.empty." + std::to_string(state.range(0)));
    int heard = 0;
    for (int i = 0; i < state.range(0); ++i)
        engine::GameObject::Create("listener")
            ->AddComponent<aqar::GameEventListener>(&channel)
            ->response.AddListener([&heard](engine::Component*, const aqar::Payload&) { ++heard; });
    for (auto _ : state) channel.Raise(nullptr);
    // Keeps the compiler from discarding the count, which nothing else reads.
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Engine::Reset();
}
BENCHMARK(BM_RaiseWithNoPayload)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
