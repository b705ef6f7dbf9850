#pragma once
// Owns the two dice of the board scene. A roll request throws them at rollSpeedUpFactor times
// game speed; once both rest, the controller presents their faces and, when the first die's
// presentation ends, announces the result on OnDiceRolled (a roll that was not meant to move
// becomes a moving one on a double). A roll whose dice are still moving after settleTimeout
// game seconds, as far as the physics could follow them, is taken as it lies, so a die that
// never sleeps cannot stall the game; a roll requested while the dice are being presented is
// thrown once they are back at rest.

#include <memory>

#include "engine/core/Component.h"
#include "game/events/Channel.h"
#include "game/events/ListenerTable.h"

namespace aqar {

class DiceStat;
class GameEventListener;
struct DiceRolledEventData;

class DiceController : public engine::Component {
  public:
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<DiceController> Listeners();
    DiceController();

    DiceStat* die1 = nullptr;
    DiceStat* die2 = nullptr;
    int value = 0;  // sum of the faces up
    bool isDouble = false;
    bool isMove = false;
    bool areRolling = false;
    int rolls = 0;  // 1 while a thrown roll waits to settle
    float rollSpeedUpFactor = 3.0f;
    float settleTimeout = 10.0f;  // game seconds
    const Channel<DiceRolledEventData>* diceRolled = nullptr;
    const Channel<>* OnDiceStartedRolling = nullptr;
    GameEventListener* onDiceRollListener = nullptr;

    // Starts a roll; a request while one is pending announces the start again and replaces
    // isMove, without a second throw.
    void OnRollDice(bool move);
    // Ends the pending roll at once with these faces (1 to 6) and announces it without waiting
    // for the presentation, which still plays; for tools and tests that skip the tumbling.
    // Faces out of range and calls with no roll pending are ignored.
    void SettleWith(int side1, int side2);
    // Dice still showing a result.
    bool presenting() const { return presenting_ > 0; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void Throw();
    void ReadDice();
    void OnRollStopped();
    // The common end of a roll: back to normal speed, the jail double, this frame's record.
    std::shared_ptr<DiceRolledEventData> EndRoll();
    void Present(std::shared_ptr<DiceRolledEventData> announce);

    float rollingFor_ = 0.0f;  // game seconds since the pending roll was thrown
    int presenting_ = 0;       // dice whose presentation has not ended
    bool throwDeferred_ = false;
};

}  // namespace aqar
