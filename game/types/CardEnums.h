#pragma once

#include <cstdint>

namespace aqar {

// The deck a luck or court card is shown as belonging to.
enum class Chance_Card_type : std::int32_t {
    COURT = 0,
    LUCK = 1,
};

// One step of a card; each takes one integer argument (unused by some).
enum class Card_Action : std::int32_t {
    TELLEPORT = 0,       // target square number
    CHANGE_BALANCE = 1,  // signed amount: above zero paid to the player, else a forced payment
    SKIP_TURN = 2,
    JAIL = 3,  // always the prison square, whatever the argument
    JAIL_CARD = 4,
};

}  // namespace aqar
