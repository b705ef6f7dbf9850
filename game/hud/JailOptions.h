#pragma once
// The jail options of a prisoner's turn: roll for a double or pay the bail. A computer player
// answers inside Setup. After a roll the card hides and waits for the dice: it completes on their
// result, and a double releases the prisoner. A refused bail leaves the card waiting.

#include <functional>

#include "engine/core/Component.h"

namespace aqar {

class GameEvent;
class GameEventListener;
class PlayerBehavior;
struct DiceRolledEventData;

class JailOptions : public engine::Component {
  public:
    JailOptions();
    const std::function<void()>& OnComplete() const { return onComplete_; }
    PlayerBehavior* prisoner = nullptr;
    static constexpr int price = 50;
    GameEvent* onLeavejail = nullptr;
    GameEvent* onRollDice = nullptr;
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
