/*
 * Starts a timer of showDuration whose callback reads prisoner when it fires, so Setup must have
 * run by then for the turn buttons to return.
 */
#include "game/hud/JailUI.h"

#include "engine/core/GameObject.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/hud/CardTimer.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

JailUI::JailUI() : OnShowTurnButtons(&Channels::OnShowTurnButtons) {}

void JailUI::Start() {
    StartCardTimer(*this, showDuration, [this] {
        if (OnShowTurnButtons && prisoner) OnShowTurnButtons->Raise(prisoner);
        engine::GameObject::Destroy(gameObject());
    });
}

}  // namespace aqar
