#include "game/events/GameEventListener.h"

#include "game/events/GameEvent.h"

namespace aqar {

GameEventListener::~GameEventListener() {
    // Normally OnDisable has already left the channel; never leave a dangling entry behind.
    if (registeredOn_) registeredOn_->UnregisterListener(this);
}

void GameEventListener::OnEventRaised(engine::Component* sender, const Payload& data) {
    response.Invoke(sender, data);
}

void GameEventListener::OnEnable() {
    if (!gameEvent) return;
    gameEvent->RegisterListener(this);
    registeredOn_ = gameEvent;
}

void GameEventListener::OnDisable() {
    if (!registeredOn_) return;
    registeredOn_->UnregisterListener(this);
    registeredOn_ = nullptr;
}

}  // namespace aqar
