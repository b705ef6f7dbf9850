#include "game/players/DiceController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/events/Listen.h"
#include "game/players/DiceStat.h"

namespace aqar {

DiceController::DiceController()
    : diceRolled(&Channels::OnDiceRolled), OnDiceStartedRolling(&Channels::OnDiceStartedRolling) {}

namespace {
using Slot = ListenerSlot<DiceController>;
constexpr Slot kListeners[] = {
    {&Channels::OnRollDice, "onDiceRollListener", &DiceController::onDiceRollListener},
};
}  // namespace

ListenerTable<DiceController> DiceController::Listeners() {
    return kListeners;
}

void DiceController::Start() {
    namespace Ch = Channels;
    using C = engine::Component;
    BindListeners(*this, "DiceController", Listeners());
    Listen(onDiceRollListener, Ch::OnRollDice, [this](C*, bool& move) { OnRollDice(move); });
}

void DiceController::OnRollDice(bool move) {
    Raise(OnDiceStartedRolling, this);
    isMove = move;
    const bool fresh = rolls == 0;
    rolls = 1;
    if (!fresh) return;  // the dice in the air carry this request too
    // A presentation holds the dice until it ends; the throw waits for it.
    if (presenting()) {
        throwDeferred_ = true;
        return;
    }
    Throw();
}

void DiceController::Throw() {
    throwDeferred_ = false;
    rollingFor_ = 0.0f;
    engine::Time::SetTimeScale(rollSpeedUpFactor);
    if (die1) die1->RollDie();
    if (die2) die2->RollDie();
}

void DiceController::ReadDice() {
    // The dice's own step may not have run yet this frame.
    die1->DetectSide();
    die2->DetectSide();
    value = die1->side + die2->side;
    isDouble = die1->side == die2->side;
    areRolling = die1->IsRolling() || die2->IsRolling();
}

void DiceController::Update() {
    // Without both dice a roll waits for SettleWith.
    if (!die1 || !die2) return;
    if (throwDeferred_ && !presenting()) Throw();
    ReadDice();
    if (rolls <= 0 || throwDeferred_) return;
    // A long frame at a high speed brings more game time than the physics steps in one frame;
    // counting it all would read the dice in mid-flight.
    rollingFor_ += std::min(engine::Time::deltaTime(),
                            engine::Physics::kMaxStepsPerFrame * engine::Physics::kFixedStep);
    if (!areRolling) {
        OnRollStopped();
    } else if (rollingFor_ >= settleTimeout) {
        engine::Log::Warning("dice still moving after " + std::to_string(settleTimeout) +
                             " s; taking the faces as they lie");
        OnRollStopped();
    }
}

std::shared_ptr<DiceRolledEventData> DiceController::EndRoll() {
    rolls = 0;
    throwDeferred_ = false;
    engine::Time::SetTimeScale(1.0f);
    if (!isMove && isDouble) isMove = true;
    auto data = std::make_shared<DiceRolledEventData>();
    data->diceValue = value;
    data->isDouble = isDouble;
    data->isMove = isMove;
    return data;
}

void DiceController::OnRollStopped() {
    Present(EndRoll());
}

// The first die's presentation announces the record, if one is given.
void DiceController::Present(std::shared_ptr<DiceRolledEventData> announce) {
    engine::Handle<DiceController> self = HandleAs<DiceController>();
    auto ended = [self] {
        DiceController* c = self.Get();
        if (c && c->presenting_ > 0) --c->presenting_;
    };
    presenting_ = 0;
    for (DiceStat* die : {die1, die2}) {
        if (!die) continue;
        ++presenting_;
        if (die != die1 || !announce) {
            die->ShowResult(ended);
            continue;
        }
        die->ShowResult([self, ended, announce] {
            ended();
            DiceController* c = self.Get();
            if (c) Raise(c->diceRolled, c, announce);
        });
    }
}

void DiceController::SettleWith(int side1, int side2) {
    if (rolls == 0) return;
    if (side1 < 1 || side1 > 6 || side2 < 1 || side2 > 6) return;
    value = side1 + side2;
    isDouble = side1 == side2;
    areRolling = false;
    std::shared_ptr<DiceRolledEventData> data = EndRoll();
    if (die1) die1->side = side1;
    if (die2) die2->side = side2;
    // Dice already presenting finish that presentation rather than start a second one.
    if (!presenting()) Present(nullptr);
    Raise(diceRolled, this, data);
}

}  // namespace aqar
