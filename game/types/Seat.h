#pragma once
// The four seats in PlayerType order: the player-facing name, by which players are found (so
// the four differ), and its colour. The seat's word in object names is SeatWord.

#include <glm/vec4.hpp>

#include "game/types/PlayerType.h"

namespace aqar {

struct Seat {
    PlayerType type;
    const char* name;  // player-facing
    glm::vec4 color;
};

// The seat of a type; the red one for a value out of range.
const Seat& SeatOf(PlayerType type);
// Red, purple, green, blue names; distinct, since players are found by name.
const char* SeatName(PlayerType type);

}  // namespace aqar
