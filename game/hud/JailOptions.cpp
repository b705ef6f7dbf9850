/*
 * Settles one prisoner's choice between bail and a roll. Setup stores the player and the
 * completion callback, and for a computer player calls OnPay or OnRoll before it returns. OnPay
 * settles at once, while OnRoll raises the dice request and leaves the ending to OnDiceRolled,
 * which Start hooks to the dice channel. The flags rolled_ and finished_ keep the card to one
 * choice and one completion.
 */
#include "game/hud/JailOptions.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/players/PlayerBehavior.h"
#include "game/strategy/ComputerStrategy.h"

namespace aqar {

JailOptions::JailOptions()
    : onLeavejail(&Channels::OnLeaveJail), onRollDice(&Channels::OnRollDice) {}

namespace {
using Slot = ListenerSlot<JailOptions>;
constexpr Slot kListeners[] = {
    {&Channels::OnDiceRolled, "onDiceRolledListener", &JailOptions::onDiceRolledListener},
};
}  // namespace

ListenerTable<JailOptions> JailOptions::Listeners() {
    return kListeners;
}

void JailOptions::Start() {
    namespace Ch = Channels;
    using C = engine::Component;
    BindListeners(*this, "JailOptions", Listeners());
    Listen(onDiceRolledListener, Ch::OnDiceRolled,
           [this](C*, DiceRolledEventData& result) { OnDiceRolled(result); });
}

void JailOptions::Setup(PlayerBehavior* player, std::function<void()> onComplete) {
    prisoner = player;
    onComplete_ = std::move(onComplete);
    if (!player || !player->isComputer) return;
    switch (ComputerStrategy::For(player).ChooseJail(player, price)) {
        case JailOption::PAY:
            OnPay();
            break;
        case JailOption::ROLL:
            OnRoll();
            break;
    }
}

void JailOptions::OnRoll() {
    if (finished_ || rolled_) return;
    // Set before the raise, because OnDiceRolled drops results while this is false and one
    // delivered inside the call would be lost.
    rolled_ = true;
    transform().SetLocalScale({0, 0, 0});
    Raise(onRollDice, this, false);
}

void JailOptions::OnPay() {
    if (finished_ || rolled_ || !prisoner) return;
    // A refused payment changes neither flag, so OnRoll still works afterwards.
    if (!prisoner->TryReduceBalance(price)) return;
    finished_ = true;
    Raise(onLeavejail, prisoner);
    if (onComplete_) onComplete_();
    engine::GameObject::Destroy(gameObject());
}

void JailOptions::OnDiceRolled(const DiceRolledEventData& result) {
    // Only the roll this card asked for decides; a prisoner leaves by its own double only.
    if (finished_ || !rolled_) return;
    finished_ = true;
    // Completion comes before the release here, the reverse of OnPay.
    if (onComplete_) onComplete_();
    if (result.isDouble && onLeavejail && prisoner) onLeavejail->Raise(prisoner);
    engine::GameObject::Destroy(gameObject());
}

}  // namespace aqar
