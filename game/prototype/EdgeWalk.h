#pragma once
// The step rule of the prototype's tokens: one unit along the edge of an axis-aligned
// rectangle, anticlockwise, decided by comparing the position exactly with the bounds.

#include <optional>

#include <glm/vec2.hpp>

namespace aqar {

struct EdgeBounds {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

class EdgeWalk {
  public:
    // Corners first, then the sides; nothing for a position on none of the four sides.
    static std::optional<glm::vec2> Direction(glm::vec2 position, const EdgeBounds& bounds);
    // The tokens' rule: anything off the sides steps right.
    static glm::vec2 TokenDirection(glm::vec2 position, const EdgeBounds& bounds);
};

}  // namespace aqar
