#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/events/Channel.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/types/CardEnums.h"

namespace aqar {

class PlayerBehavior;

// One luck or court card: a text and a list of actions with one argument each. Executing it
// changes nothing directly: every action raises a channel that the players' logic applies.
class ChanceCard : public engine::Component {
  public:
    static constexpr std::int32_t prisonSquare = 24;

    Chance_Card_type type = Chance_Card_type::LUCK;
    std::vector<Card_Action> actions;
    std::vector<std::int32_t> args;  // one per action, at the same index
    std::string cardText;
    // Channels default to the ones of the same name.
    const Channel<std::int32_t>* onChangePlayerBalance = &Channels::OnChangePlayerBalance;
    const Channel<>* onSkipTurn = &Channels::OnSkipTurn;
    const Channel<>* onGiveJailCard = &Channels::OnGiveJailCard;
    const Channel<std::int32_t>* onTeleport = &Channels::OnTeleport;

    void Execute(PlayerBehavior* player);
};

}  // namespace aqar
