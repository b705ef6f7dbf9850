#pragma once
// Run-wide pseudo-random numbers from one seed, the same sequence on every run with that seed.

#include <cstdint>
#include <random>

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

  private:
    static std::mt19937_64& Engine();
};

}  // namespace engine
