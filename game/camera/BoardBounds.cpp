/*
 * Finds the board's extent from the eight box corners of every square in world space; content goes
 * through the layout step first, so both ways in share one computation.
 */
#include "game/camera/BoardBounds.h"

#include <glm/common.hpp>

#include "engine/core/Transform.h"

namespace aqar {

BoardBounds BoardBounds::FromLayout(const std::vector<SquarePlacement>& placements) {
    BoardBounds bounds;
    bool first = true;
    for (const SquarePlacement& p : placements) {
        const glm::quat turn = engine::Transform::EulerToQuat({0.0f, p.yaw, 0.0f});
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 unit{(corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                 (corner & 4) ? 0.5f : -0.5f};
            // Scale comes before the turn, so a square's long side turns with it.
            const glm::vec3 world = p.position + turn * (unit * p.scale);
            // The first corner replaces the zero box, which would otherwise pull the origin into
            // the result.
            bounds.min = first ? world : glm::min(bounds.min, world);
            bounds.max = first ? world : glm::max(bounds.max, world);
            first = false;
        }
    }
    return bounds;
}

BoardBounds BoardBounds::FromContent(const BoardContent& content) {
    std::vector<SquareType> types;
    types.reserve(content.squares.size());
    for (const SquareDef& def : content.squares) types.push_back(def.squareType);
    return FromLayout(LayOutSquares(types));
}

}  // namespace aqar
