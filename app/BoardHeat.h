#pragma once
// The board drawn by the game's own renderer from straight above, each square tinted by how
// often tokens land on it: pale for the least visited, deep red for the most.

#include <string>
#include <vector>

#include "game/content/ContentDefs.h"

namespace aqar {

// shares[i]: the share of landings on square i. Opens a window (offscreen when there is no
// display), draws and saves a PNG at path; false and a one-line reason when no picture could
// be made.
bool RenderBoardHeat(const BoardContent& content, const std::vector<double>& shares,
                     const std::string& path, std::string* error);

// The tint of a square whose share lies at t (0 the least, 1 the most) of the board's range.
struct HeatTint {
    float r, g, b;
};
HeatTint HeatColour(float t);

}  // namespace aqar
