#pragma once
// The jail options of a prisoner's turn: roll for a double or pay the bail. A computer player
// answers inside Setup. After a roll the card hides and waits for the dice: it completes on their
// result, and a double releases the prisoner. A refused bail leaves the card waiting.

#include <functional>

#include "engine/core/Component.h"
#include "game/events/Channel.h"
#include "game/events/ListenerTable.h"

namespace aqar {

class GameEventListener;
class PlayerBehavior;
struct DiceRolledEventData;

class JailOptions : public engine::Component {
  public:
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<JailOptions> Listeners();
    JailOptions();
    const std::function<void()>& OnComplete() const { return onComplete_; }
    PlayerBehavior* prisoner = nullptr;
    static constexpr int price = 50;
    const Channel<>* onLeavejail = nullptr;
    const Channel<bool>* onRollDice = nullptr;
    GameEventListener* onDiceRolledListener = nullptr;

    void Setup(PlayerBehavior* player, std::function<void()> onComplete);
    void OnRoll();
    void OnPay();
    bool hasRolled() const { return rolled_; }

  protected:
    void Start() override;

  private:
    void OnDiceRolled(const DiceRolledEventData& result);
    std::function<void()> onComplete_;
    bool rolled_ = false;
    bool finished_ = false;
};

}  // namespace aqar
