#pragma once
// The board scene's keeper of the pace: it multiplies the dice's roll speed-up by the pace while
// they roll, and ends a skip when a person's turn opens (at a table of computers only, when the
// next turn opens). Its one listener hears OnEndTurn.

#include "engine/core/Component.h"
#include "game/events/ListenerTable.h"

namespace aqar {

class PaceController : public engine::Component {
  public:
    // Above this the physics would drop steps within one frame of 1/60 s.
    static constexpr float kMaxTimeScale = 18.0f;

    static PaceController* AddTo(engine::GameObject* object);
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<PaceController> Listeners();

    GameEventListener* onEndTurnListener = nullptr;

  protected:
    void Awake() override;
    void Update() override;
    // A skip never outlives its game.
    void OnDisable() override;

  private:
    void OnTurnOpened(engine::Component* sender);

    float applied_ = 1.0f;  // the time scale this component set last
    float base_ = 1.0f;     // the time scale the game itself asked for
};

}  // namespace aqar
