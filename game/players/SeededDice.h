#pragma once
// Rolls without the physics, for simulations and their replays: when a roll starts, each die's
// face is drawn uniformly from the run's seeded generator, and the dice controller settles the
// roll with those faces at this component's next update. The physical dice are taken out of
// the controller at the first roll, so they are neither thrown nor presented. A request made
// while a roll is pending draws nothing: the pending faces answer it, as thrown dice would.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace aqar {

class DiceController;

class SeededDice : public engine::Component {
  public:
    // Adds the component, with the listener it needs, to an object that outlives scene loads.
    static SeededDice* AddTo(engine::GameObject* object);

    int rollsDrawn() const { return rollsDrawn_; }

  protected:
    void Update() override;

  private:
    void OnRollStarted(engine::Component* sender);

    engine::Handle<DiceController> pending_;
    int side1_ = 1;
    int side2_ = 1;
    int rollsDrawn_ = 0;
};

}  // namespace aqar
