#pragma once
// The notice shown when a token lands on the prison square; after its show duration it hands
// the turn back through OnShowTurnButtons, with the prisoner as sender, and closes.

#include "engine/core/Component.h"
#include "game/events/Channel.h"

namespace aqar {

class PlayerBehavior;

class JailUI : public engine::Component {
  public:
    JailUI();
    const Channel<>* OnShowTurnButtons = nullptr;
    PlayerBehavior* prisoner = nullptr;
    float showDuration = 2.0f;

    void Setup(PlayerBehavior* player) { prisoner = player; }

  protected:
    void Start() override;
};

}  // namespace aqar
