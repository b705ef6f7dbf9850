#include "game/log/GameSeed.h"

#include <chrono>
#include <random>

#include "engine/core/Random.h"

namespace aqar {

namespace {
enum class Mode { KEEP, FIXED, FRESH };
struct State {
    Mode mode = Mode::KEEP;
    std::uint64_t seed = 0;
};
State& state() {
    static State s;
    return s;
}

std::uint64_t FreshSeed() {
    // The device may be a fixed sequence on some systems; the clock makes it differ anyway.
    std::random_device device;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const std::uint64_t mixed =
        (std::uint64_t{device()} << 32 | device()) ^ static_cast<std::uint64_t>(now);
    // Seeds a person types back: keep them to nine digits.
    return mixed % 1000000000ULL;
}
}  // namespace

void GameSeed::Fix(std::uint64_t seed) {
    state() = {Mode::FIXED, seed};
}

void GameSeed::FreshEachGame() {
    state() = {Mode::FRESH, 0};
}

void GameSeed::Keep() {
    state() = {Mode::KEEP, 0};
}

void GameSeed::BeginGame() {
    switch (state().mode) {
        case Mode::KEEP:
            return;
        case Mode::FIXED:
            engine::Random::InitState(state().seed);
            return;
        case Mode::FRESH:
            engine::Random::InitState(FreshSeed());
            return;
    }
}

}  // namespace aqar
