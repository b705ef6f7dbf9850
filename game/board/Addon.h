#pragma once

#include <cstdint>

namespace aqar {

// Addon rung on a property. The ladder is NONE, GARAGE, LOUNGE, MARKET: the numeric values do
// not follow it, so never compare rungs numerically.
enum class Addon : std::int32_t {
    NONE = 0,
    GARAGE = 1,
    MARKET = 2,
    LOUNGE = 3,
};

}  // namespace aqar
