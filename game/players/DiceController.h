#pragma once
// Starts the dice rolls of the board scene and announces their result. It raises
// OnDiceStartedRolling for every roll request; the result is announced on OnDiceRolled once the
// dice have settled (a roll that was not meant to move becomes a moving one on a double).

#include "engine/core/Component.h"

namespace aqar {

class GameEvent;
class GameEventListener;

class DiceController : public engine::Component {
  public:
    DiceController();

    int value = 0;  // sum of the faces up
    bool isDouble = false;
    bool isMove = false;
    bool areRolling = false;
    int rolls = 0;  // 1 while a thrown roll waits to settle
    float rollSpeedUpFactor = 3.0f;
    GameEvent* diceRolled = nullptr;
    GameEvent* OnDiceStartedRolling = nullptr;
    GameEventListener* onDiceRollListener = nullptr;

    // Starts a roll; a request while one is pending only replaces isMove.
    void OnRollDice(bool move);
    // The dice came to rest showing these faces (1 to 6): announces the pending roll.
    // Faces out of range and calls with no roll pending are ignored.
    void SettleWith(int side1, int side2);

  protected:
    void Start() override;

  private:
    void OnRollStopped();
};

}  // namespace aqar
