#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/board/CardEnums.h"

namespace aqar {

class ChanceCard;
class GameEvent;
class PlayerBehavior;

// The luck and court decks. A draw announces a card with a deferred action that executes it;
// the card stays in its deck.
class CardDeck : public engine::Component {
  public:
    std::vector<ChanceCard*> luckCards;
    std::vector<ChanceCard*> courtCards;
    GameEvent* OnDrawChanceCard = nullptr;

    void DrawChanceCard(PlayerBehavior* player, Chance_Card_type type);
};

}  // namespace aqar
