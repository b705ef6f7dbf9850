#pragma once

#include <cstdint>

namespace aqar {

// Seat colour of a token; seat i is built from template i, so the value is also the seat order.
enum class PlayerType : std::int32_t {
    RED = 0,
    PURPLE = 1,
    GREEN = 2,
    BLUE = 3,
};

}  // namespace aqar
