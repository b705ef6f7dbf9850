/*
 * Starts a timer that destroys the notice once showDuration has passed.
 */
#include "game/hud/UseJailCardUI.h"

#include "engine/core/GameObject.h"
#include "game/hud/CardTimer.h"

namespace aqar {

void UseJailCardUI::Start() {
    StartCardTimer(*this, showDuration, [this] { engine::GameObject::Destroy(gameObject()); });
}

}  // namespace aqar
