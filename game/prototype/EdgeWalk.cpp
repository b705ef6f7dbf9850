/*
 * Turns a position on the rectangle's edge into the next unit step, with a default for positions
 * off it.
 */
#include "game/prototype/EdgeWalk.h"

namespace aqar {

std::optional<glm::vec2> EdgeWalk::Direction(glm::vec2 p, const EdgeBounds& b) {
    const glm::vec2 up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
    // A corner lies on two sides, so corners go first: by side alone, (maxX, maxY) would step up
    // and off the rectangle.
    if (p.x == b.maxX && p.y == b.minY) return up;
    if (p.x == b.maxX && p.y == b.maxY) return left;
    if (p.x == b.minX && p.y == b.maxY) return down;
    if (p.x == b.minX && p.y == b.minY) return right;
    if (p.x == b.maxX) return up;
    if (p.x == b.minX) return down;
    if (p.y == b.maxY) return left;
    if (p.y == b.minY) return right;
    return std::nullopt;
}

glm::vec2 EdgeWalk::TokenDirection(glm::vec2 p, const EdgeBounds& b) {
    return Direction(p, b).value_or(glm::vec2(1, 0));
}

}  // namespace aqar
