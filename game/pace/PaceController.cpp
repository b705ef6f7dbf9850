#include "game/pace/PaceController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/events/Channels.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/pace/Pace.h"
#include "game/players/PlayerBehavior.h"
#include "game/players/Players.h"

namespace aqar {

namespace {
constexpr ListenerSlot<PaceController> kListeners[] = {
    {&Channels::OnEndTurn, "onEndTurnListener", &PaceController::onEndTurnListener},
};
}  // namespace

ListenerTable<PaceController> PaceController::Listeners() {
    return kListeners;
}

PaceController* PaceController::AddTo(engine::GameObject* object) {
    AddListeners(*object, Listeners());
    return object->AddComponent<PaceController>();
}

void PaceController::Awake() {
    BindListeners(*this, "PaceController", Listeners());
    Listen(onEndTurnListener, Channels::OnEndTurn,
           [this](engine::Component* sender) { OnTurnOpened(sender); });
}

void PaceController::OnTurnOpened(engine::Component* sender) {
    if (!Pace::Skipping()) return;
    const auto* player = dynamic_cast<PlayerBehavior*>(sender);
    if (player && !player->isComputer) {
        Pace::EndSkip();
        return;
    }
    // With no person at the table a skip covers the one turn it was asked in.
    engine::GameObject* object = engine::GameObject::Find("Players");
    const Players* players = object ? object->GetComponent<Players>() : nullptr;
    const bool anyPerson =
        players && std::any_of(players->activePlayers.begin(), players->activePlayers.end(),
                               [](const PlayerBehavior* p) { return p && !p->isComputer; });
    if (!anyPerson) Pace::EndSkip();
}

void PaceController::Update() {
    // The dice raise the time scale while they roll and set it back after; whatever the game
    // set last is the base the pace multiplies.
    const float scale = engine::Time::timeScale();
    if (scale != applied_) base_ = scale;
    const float wanted = base_ > 1.0f ? std::min(base_ * Pace::DiceFactor(), kMaxTimeScale) : base_;
    if (wanted != scale) engine::Time::SetTimeScale(wanted);
    applied_ = wanted;
}

}  // namespace aqar

namespace aqar {

void PaceController::OnDisable() {
    Pace::EndSkip();
}

}  // namespace aqar
