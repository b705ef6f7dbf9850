#pragma once

#include <cstdint>

namespace aqar {

// Kinds of step on the board; the board classifies corner squares with it.
enum class Movements : std::int32_t {
    SHORT_TO_LONG = 0,
    SHORT_TO_SHORT = 1,
    TURN_RIGHT = 2,
    CORNER1 = 3,
    CORNER2 = 4,
    CORNER3 = 5,
    CORNER4 = 6,
};

}  // namespace aqar
