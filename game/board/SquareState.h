#pragma once

#include <cstdint>

namespace aqar {

// Selection state of a square; only UPGRADABLE, MORTAGABLE and TRADEABLE react to taps.
enum class SquareState : std::int32_t {
    UPGRADABLE = 0,
    MORTAGABLE = 1,
    TRADEABLE = 2,
    IDLE = 3,
    VISIBLE = 4,
    UNSELECTABLE = 5,
};

}  // namespace aqar
