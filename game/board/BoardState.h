#pragma once

#include <cstdint>

namespace aqar {

// The board's selection mode; TRADING is never entered but refuses both toggles.
enum class BoardState : std::int32_t {
    UPGRADING = 0,
    MORTGAGING = 1,
    TRADING = 2,
    IDLE = 3,
};

}  // namespace aqar
