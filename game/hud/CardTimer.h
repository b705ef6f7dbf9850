#pragma once
// The timed wait of a card: game seconds on the value-animation clock, tied to the card's object
// so the wait ends silently if the card goes first (the game UI torn down for trading).

#include <functional>

#include "engine/core/Component.h"

namespace aqar {

void StartCardTimer(engine::Component& card, float seconds, std::function<void()> done);

}  // namespace aqar
