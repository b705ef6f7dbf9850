/*
 * Runs a card's actions in list order, each paired by index with its argument and raised on a
 * channel with the player as sender.
 */
#include "game/board/ChanceCard.h"

#include "engine/core/Log.h"
#include "game/events/GameEvent.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

void ChanceCard::Execute(PlayerBehavior* player) {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Reset for each action, so a missing argument never inherits the previous one.
        std::int32_t arg = 0;
        if (i < args.size()) {
            arg = args[i];
        } else {
            // Reading past the arguments would be undefined; a missing one counts as 0.
            engine::Log::Warning("Card \"" + cardText + "\" has no argument for action " +
                                 std::to_string(i) + "; using 0");
        }
        switch (actions[i]) {
            case Card_Action::TELLEPORT:
                Raise(onTeleport, player, arg);
                break;
            case Card_Action::CHANGE_BALANCE:
                Raise(onChangePlayerBalance, player, arg);
                break;
            case Card_Action::SKIP_TURN:
                Raise(onSkipTurn, player);
                break;
            case Card_Action::JAIL:
                // Jail is a teleport to a fixed square, so the card's own argument is ignored,
                // although it still takes up its index in args.
                Raise(onTeleport, player, prisonSquare);
                break;
            case Card_Action::JAIL_CARD:
                Raise(onGiveJailCard, player);
                break;
            default:
                break;
        }
    }
}

}  // namespace aqar
