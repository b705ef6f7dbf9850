#pragma once
// The flat prototype scene "Prototype": its game loop, board, tokens, auction and player
// panels, drawn with UI widgets on one canvas.

#include <cstdint>
#include <ostream>

#include "game/prototype/PrototypeContent.h"

namespace aqar {

// Builds the scene's objects into the scene being built (or the active scene).
void BuildPrototypeScene(const PrototypeContent& content);
// Registers "Prototype" with the compiled-in content (a broken copy throws ContentError);
// returns its build index.
int RegisterPrototypeScene();
int RegisterPrototypeScene(const PrototypeContent& content);

// Plays the prototype to a winner on the current engine by clicking its real buttons, one
// frame of 1/60 s at a time. Prints a line per finished game step and last "winner <name>";
// returns 0 with a winner, 1 when maxFrames ran out first. Throws ContentError for broken
// compiled-in content.
int RunPrototypeHeadless(std::uint64_t seed, int maxFrames, std::ostream& out);

}  // namespace aqar
