#include "game/players/DiceController.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"

namespace aqar {

DiceController::DiceController()
    : diceRolled(&GameEvent::Get(Channels::OnDiceRolled)),
      OnDiceStartedRolling(&GameEvent::Get(Channels::OnDiceStartedRolling)) {}

void DiceController::Start() {
    std::vector<GameEventListener*> listeners = gameObject()->GetComponents<GameEventListener>();
    if (listeners.empty()) return;
    onDiceRollListener = listeners[0];
    onDiceRollListener->response.AddListener(
        [this](engine::Component*, const Payload& data) { OnRollDice(data.ValueOr<bool>(false)); });
}

void DiceController::OnRollDice(bool move) {
    if (OnDiceStartedRolling) OnDiceStartedRolling->Raise(this);
    isMove = move;
    // The thrown dice arrive with the physics; until then a roll waits for SettleWith, and game
    // time keeps its speed so nothing else runs fast meanwhile.
    areRolling = true;
    rolls = 1;
}

void DiceController::SettleWith(int side1, int side2) {
    if (rolls == 0) return;
    if (side1 < 1 || side1 > 6 || side2 < 1 || side2 > 6) return;
    value = side1 + side2;
    isDouble = side1 == side2;
    areRolling = false;
    OnRollStopped();
}

void DiceController::OnRollStopped() {
    rolls = 0;
    if (!isMove && isDouble) isMove = true;
    auto data = std::make_shared<DiceRolledEventData>();
    data->diceValue = value;
    data->isDouble = isDouble;
    data->isMove = isMove;
    if (diceRolled) diceRolled->Raise(this, Payload::Share(data));
}

}  // namespace aqar
