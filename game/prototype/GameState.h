#pragma once

#include <cstdint>

namespace aqar {

// Where the prototype's loop stands. ENEMY_TURN and AUCTION are declared and never entered.
enum class GameState : std::int32_t {
    START = 0,
    ROLL_DICE = 1,
    MOVE = 2,
    PROPERTY = 3,
    ENEMY_TURN = 4,
    END = 5,
    RELEASE = 6,
    AUCTION = 7,
};

}  // namespace aqar
