/*
 * Draws numbers from one shared generator, reached through Engine(), which first runs any hook
 * left by BeforeNextUse. InitState, State and SetState pass through it too, so they also set off a
 * waiting hook.
 */
#include "engine/core/Random.h"

#include <sstream>

namespace engine {
namespace {
std::uint64_t currentSeed = 1;
std::function<void()> beforeNextUse;
}  // namespace

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine(currentSeed);
    if (beforeNextUse) {
        // Cleared first: the hook may seed the generator itself.
        const std::function<void()> hook = std::move(beforeNextUse);
        // A moved-from std::function has an unspecified value, so only this assignment ensures
        // that a nested call skips the hook.
        beforeNextUse = nullptr;
        hook();
    }
    return engine;
}

void Random::InitState(std::uint64_t seed) {
    currentSeed = seed;
    Engine().seed(seed);
}

std::uint64_t Random::Seed() {
    return currentSeed;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Also keeps span above zero for the modulo below.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Rejection sampling keeps the draw unbiased and independent of the library's distributions.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                          static_cast<std::int64_t>(minInclusive));
    // The largest usable multiple of span. For span 10, UINT64_MAX ends in 5, so the top six
    // values are redrawn.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t draw;
    do {
        draw = Engine()();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
    // 24 random bits map exactly onto the floats of [0, 1].
    return static_cast<float>(Engine()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

std::string Random::State() {
    std::ostringstream out;
    out << Engine();
    return out.str();
}

bool Random::SetState(const std::string& text) {
    std::istringstream in(text);
    // Parsed into a separate generator, so bad text cannot half-overwrite the shared one.
    std::mt19937_64 read;
    in >> read;
    if (in.fail()) return false;
    in >> std::ws;
    if (!in.eof()) return false;
    Engine() = read;
    return true;
}

void Random::SetSeed(std::uint64_t seed) {
    // Reaches the generator only when set before the first Engine() call, which constructs it from
    // this value.
    currentSeed = seed;
}

void Random::BeforeNextUse(std::function<void()> hook) {
    beforeNextUse = std::move(hook);
}

}  // namespace engine
