#include "game/hud/TradeCard.h"

#include "engine/core/GameObject.h"
#include "game/hud/CardTimer.h"

namespace aqar {

void TradeCard::Start() {
    StartCardTimer(*this, showDuration, [this] { engine::GameObject::Destroy(gameObject()); });
}

}  // namespace aqar
