#include "game/board/BoardLayout.h"

#include <glm/common.hpp>

#include "game/board/SquareDimensions.h"

namespace aqar {

namespace {

constexpr float kThickness = 0.1f;

// Unit step for a heading of 90 * quarter degrees of yaw (yaw 0 looks along +z).
glm::vec3 Direction(int quarter) {
    switch (quarter % 4) {
        case 0:
            return {0, 0, 1};
        case 1:
            return {1, 0, 0};
        case 2:
            return {0, 0, -1};
        default:
            return {-1, 0, 0};
    }
}

float WidthOf(SquareType type) {
    return IsBigType(type) ? SquareDimensions::longWidth : SquareDimensions::shortWidth;
}

void CentreOnOrigin(std::vector<SquarePlacement>& placements) {
    glm::vec3 lo = placements.front().position, hi = lo;
    for (const SquarePlacement& p : placements) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
    }
    const glm::vec3 centre = (lo + hi) * 0.5f;
    for (SquarePlacement& p : placements) p.position -= centre;
}

}  // namespace

std::vector<SquarePlacement> LayOutSquares(const std::vector<SquareType>& types) {
    std::vector<SquarePlacement> placements;
    if (types.empty()) return placements;
    placements.reserve(types.size());
    int heading = 0;
    glm::vec3 position{0.0f};
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (i > 0) {
            const float step =
                (WidthOf(types[i - 1]) + WidthOf(types[i])) / 2 + SquareDimensions::gap;
            position += Direction(heading) * step;
            // The token turns while it enters a corner, so the corner faces the next side.
            if (IsCornerType(types[i])) heading = (heading + 1) % 4;
        }
        SquarePlacement p;
        p.position = position;
        p.yaw = 90.0f * static_cast<float>(heading);
        p.scale = {SquareDimensions::height, kThickness, WidthOf(types[i])};
        placements.push_back(p);
    }
    CentreOnOrigin(placements);
    return placements;
}

}  // namespace aqar
