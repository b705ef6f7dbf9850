#include "game/players/SeededDice.h"

#include "engine/core/Random.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/players/DiceController.h"

namespace aqar {

SeededDice* SeededDice::AddTo(engine::GameObject* object) {
    auto* dice = object->AddComponent<SeededDice>();
    ListenOn(*object, Channels::OnDiceStartedRolling,
             [dice](engine::Component* sender) { dice->OnRollStarted(sender); });
    return dice;
}

void SeededDice::OnRollStarted(engine::Component* sender) {
    auto* controller = dynamic_cast<DiceController*>(sender);
    if (!controller) return;
    // The controller raises the start before it marks the roll pending, so a pending roll
    // here is an earlier one that this request joins.
    const bool fresh = controller->rolls == 0;
    controller->die1 = nullptr;
    controller->die2 = nullptr;
    if (!fresh) return;
    side1_ = engine::Random::Range(1, 7);
    side2_ = engine::Random::Range(1, 7);
    ++rollsDrawn_;
    pending_ = controller->HandleAs<DiceController>();
}

void SeededDice::Update() {
    DiceController* controller = pending_.Get();
    if (!controller) return;
    pending_ = {};
    controller->SettleWith(side1_, side2_);
}

}  // namespace aqar
