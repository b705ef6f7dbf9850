#pragma once
// The four seats in PlayerType order: the player-facing name, by which players are found (so
// the four differ), the name of the seat's template and its colour.

#include <glm/vec4.hpp>

#include "game/types/PlayerType.h"

namespace aqar {

struct Seat {
    PlayerType type;
    const char* name;        // player-facing
    const char* objectName;  // template name; the instance adds "(Clone)"
    glm::vec4 color;
};

// The seat of a type; the red one for a value out of range.
const Seat& SeatOf(PlayerType type);
// Red, purple, green, blue names; distinct, since players are found by name.
const char* SeatName(PlayerType type);

}  // namespace aqar
