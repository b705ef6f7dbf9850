#include "game/board/BoardLayout.h"

#include <algorithm>
#include <array>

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
    return IsCornerType(type) ? SquareDimensions::longWidth : SquareDimensions::shortWidth;
}

float StepBetween(SquareType from, SquareType to) {
    return (WidthOf(from) + WidthOf(to)) / 2 + SquareDimensions::gap;
}

// Heading of each square: the token turns while it enters a corner, so a corner already faces
// the side that follows it.
std::vector<int> Headings(const std::vector<SquareType>& types) {
    std::vector<int> headings(types.size(), 0);
    for (std::size_t i = 1; i < types.size(); ++i)
        headings[i] = (headings[i - 1] + (IsCornerType(types[i]) ? 1 : 0)) % 4;
    return headings;
}

// Extra length per step of each side so that opposite sides match and the rectangle closes.
// Only for the usual board of four sides starting on a corner; others are left as they fall.
std::array<float, 4> SideStretch(const std::vector<SquareType>& types,
                                 const std::vector<int>& headings) {
    std::array<float, 4> stretch{}, length{};
    std::array<int, 4> steps{};
    const std::size_t n = types.size();
    int corners = 0;
    for (SquareType t : types) corners += IsCornerType(t) ? 1 : 0;
    if (corners != 4 || !IsCornerType(types[0])) return stretch;
    for (std::size_t i = 0; i < n; ++i) {
        const int side = headings[i];
        length[side] += StepBetween(types[i], types[(i + 1) % n]);
        ++steps[side];
    }
    for (int k = 0; k < 4; ++k) {
        const float target = std::max(length[k], length[(k + 2) % 4]);
        if (steps[k] > 0) stretch[k] = (target - length[k]) / static_cast<float>(steps[k]);
    }
    return stretch;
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
    const std::vector<int> headings = Headings(types);
    const std::array<float, 4> stretch = SideStretch(types, headings);
    placements.reserve(types.size());
    glm::vec3 position{0.0f};
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (i > 0) {
            const int side = headings[i - 1];
            position += Direction(side) * (StepBetween(types[i - 1], types[i]) + stretch[side]);
        }
        SquarePlacement p;
        p.position = position;
        p.yaw = 90.0f * static_cast<float>(headings[i]);
        p.scale = {SquareDimensions::height, kThickness, WidthOf(types[i])};
        placements.push_back(p);
    }
    CentreOnOrigin(placements);
    return placements;
}

}  // namespace aqar
