/*
 * Copies the colour-named templates into lists indexed by seat, so index 2 is green.
 */
#include "game/players/Consts.h"

namespace aqar {

std::vector<engine::Template> Consts::GetPlayerObjects() const {
    return {redPlayer, purplePlayer, greenPlayer, bluePlayer};
}

std::vector<engine::Template> Consts::GetPlayerHuds() const {
    return {redHud, purpleHud, greenHud, blueHud};
}

}  // namespace aqar
