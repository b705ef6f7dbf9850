/*
 * Takes a panel snapshot straight from a player, with the balance as plain digits instead of label
 * text.
 */
#include "game/hud/SerializedPlayerHUD.h"

#include "game/players/PlayerBehavior.h"

namespace aqar {

SerializedPlayerHUD::SerializedPlayerHUD(const PlayerBehavior& player)
    : nameText(player.playerName),
      balanceText(std::to_string(player.balance)),
      player(engine::HandleOf(const_cast<PlayerBehavior*>(&player))) {}

}  // namespace aqar
