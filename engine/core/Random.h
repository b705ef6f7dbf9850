#pragma once
// Run-wide pseudo-random numbers from one seed, the same sequence on every run with that seed.

#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace engine {

class Random {
  public:
    static void InitState(std::uint64_t seed);
    static std::uint64_t Seed();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();
    // The generator's whole state as text (the seed and every draw since), and back. SetState
    // leaves the state alone and returns false when the text is not a state.
    static std::string State();
    static bool SetState(const std::string& text);
    static void SetSeed(std::uint64_t seed);
    // Calls `hook` once, just before the generator is next drawn from or read (Seed() aside):
    // the point from which a run starts to depend on its seed.
    static void BeforeNextUse(std::function<void()> hook);

  private:
    static std::mt19937_64& Engine();
};

}  // namespace engine
