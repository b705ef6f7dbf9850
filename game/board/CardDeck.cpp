/*
 * Picks a random card from one of two decks and raises it as an event, with its effect packed into
 * a callback that a receiver can run later.
 */
#include "game/board/CardDeck.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/board/ChanceCard.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

void CardDeck::DrawChanceCard(PlayerBehavior* player, Chance_Card_type type) {
    const std::vector<ChanceCard*>& deck = type == Chance_Card_type::LUCK ? luckCards : courtCards;
    if (deck.empty()) {
        engine::Log::Warning("Card deck is empty: no card drawn");
        return;
    }
    // For 16 cards the index must be 0 to 15, so this relies on Range leaving out its upper bound;
    // the empty check above guarantees at least one.
    ChanceCard* card =
        deck[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(deck.size())))];
    if (!card) {
        engine::Log::Warning("Card deck holds an empty entry: no card drawn");
        return;
    }
    auto d = std::make_shared<OnDrawChanceCardEventData>();
    d->cardText = card->cardText;
    // The type comes from the card itself, not from the deck requested.
    d->cardType = card->type;
    d->willBankrupt = false;
    // The action may run after the card or the player is gone; then it does nothing.
    d->cardAction = [cardRef = engine::HandleOf(card), playerRef = engine::HandleOf(player)] {
        ChanceCard* c = cardRef.Get();
        PlayerBehavior* p = playerRef.Get();
        if (c && p) c->Execute(p);
    };
    Raise(OnDrawChanceCard, player, d);
}

}  // namespace aqar
