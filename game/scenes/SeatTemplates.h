#pragma once
// The four seat templates of the board scene (token with its picture and ownership marker),
// in PlayerType order, each with its own playerName.

#include "engine/core/Template.h"
#include "game/types/PlayerType.h"
#include "game/types/Seat.h"

namespace aqar {

class Consts;

engine::Template MakeTokenTemplate(PlayerType type);
// Fills the colours and the four token templates; the HUD panels come with the HUD.
void ConfigureSeats(Consts& consts);

}  // namespace aqar
