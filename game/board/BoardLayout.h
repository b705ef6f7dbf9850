#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "game/board/SquareType.h"

namespace aqar {

// Where one square stands: centre, yaw in degrees (exactly 0, 90, 180 or 270) and scale
// (x across its side, z along it: the length its tokens spread over).
struct SquarePlacement {
    glm::vec3 position{0.0f};
    float yaw = 0.0f;
    glm::vec3 scale{1.0f};
};

// Lays the squares in order on a rectangle centred on the origin: each side runs from one
// corner square to the next and the heading turns +90 degrees of yaw at every corner, as the
// tokens do. Corners take the long width, the others the short one; on a board of four sides
// the shorter of two opposite sides is spaced out so that the rectangle closes.
std::vector<SquarePlacement> LayOutSquares(const std::vector<SquareType>& types);

}  // namespace aqar
