#pragma once
// The seed each board game starts from. By default a game goes on from the generator as it
// stands (tests and headless runs seed it themselves); a window run either fixes one seed
// (--seed: every game of the run replays) or draws a fresh one for every game.

#include <cstdint>

namespace aqar {

class GameSeed {
  public:
    static void Fix(std::uint64_t seed);
    static void FreshEachGame();
    static void Keep();  // the default
    // At the start of each board game: seeds the generator as the mode says.
    static void BeginGame();
};

}  // namespace aqar
