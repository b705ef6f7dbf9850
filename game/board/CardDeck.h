#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/events/Channel.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/types/CardEnums.h"

namespace aqar {

struct OnDrawChanceCardEventData;
class ChanceCard;
class PlayerBehavior;

// The luck and court decks. A draw announces a card with a deferred action that executes it;
// the card stays in its deck.
class CardDeck : public engine::Component {
  public:
    std::vector<ChanceCard*> luckCards;
    std::vector<ChanceCard*> courtCards;
    // Channels default to the ones of the same name.
    const Channel<OnDrawChanceCardEventData>* OnDrawChanceCard = &Channels::OnDrawChanceCard;

    void DrawChanceCard(PlayerBehavior* player, Chance_Card_type type);
};

}  // namespace aqar
