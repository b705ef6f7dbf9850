#include "game/board/ChanceCard.h"

#include "engine/core/Log.h"
#include "game/events/GameEvent.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

namespace {

void RaiseOn(GameEvent* channel, engine::Component* sender, const Payload& data = {}) {
    if (channel) channel->Raise(sender, data);
}

}  // namespace

void ChanceCard::Execute(PlayerBehavior* player) {
    for (std::size_t i = 0; i < actions.size(); ++i) {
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
                RaiseOn(onTeleport, player, Payload::Of<int>(arg));
                break;
            case Card_Action::CHANGE_BALANCE:
                RaiseOn(onChangePlayerBalance, player, Payload::Of<int>(arg));
                break;
            case Card_Action::SKIP_TURN:
                RaiseOn(onSkipTurn, player);
                break;
            case Card_Action::JAIL:
                RaiseOn(onTeleport, player, Payload::Of<int>(prisonSquare));
                break;
            case Card_Action::JAIL_CARD:
                RaiseOn(onGiveJailCard, player);
                break;
            default:
                break;
        }
    }
}

}  // namespace aqar
