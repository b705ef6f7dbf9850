#pragma once

#include <glm/vec3.hpp>

namespace aqar {

// Nominal proportions of the board in board units. Paths never read them: positions come from
// the squares themselves. The layout uses them to place the squares.
struct SquareDimensions {
    static constexpr float gap = 0.05f;
    static constexpr float shortWidth = 0.9f;
    static constexpr float longWidth = 1.3f;
    static constexpr float height = 1.3f;
    static constexpr float shortToShort = 0.95f;
    static constexpr float shortToLong = 1.15f;
    static constexpr float turn = 0.2f;
    static constexpr glm::vec3 turnAxis{0.0f, 0.0f, 0.0f};
};

}  // namespace aqar
