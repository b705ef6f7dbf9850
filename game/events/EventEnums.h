#pragma once

#include <cstdint>

namespace aqar {

// What a tap on a selectable square is meant to do.
enum class TouchContext : std::int32_t {
    UPDATING = 0,
    MORTGAGING = 1,
    TRADING = 2,
    DEMORTGAGING = 3,
};

// The change a deed asks its square to apply; raisers send only MORTGAGE and CHANGE_OWNER.
enum class PropertyModification : std::int32_t {
    MORTGAGE = 0,
    CHANGE_OWNER = 1,
    DOWNGRADE = 2,
};

// Whom a forced payment is owed to.
enum class ToBePayed : std::int32_t {
    RENT_OWNER = 0,
    CLUB = 1,
    CHANCE_CARD = 2,
};

}  // namespace aqar
