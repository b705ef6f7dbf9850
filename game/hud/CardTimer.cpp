/*
 * Runs a callback after a delay unless the card's object is destroyed first.
 */
#include "game/hud/CardTimer.h"

#include "engine/tween/Tweens.h"

namespace aqar {

void StartCardTimer(engine::Component& card, float seconds, std::function<void()> done) {
    engine::Tweens::Wait(seconds, std::move(done)).SetLink(card.gameObject());
}

}  // namespace aqar
