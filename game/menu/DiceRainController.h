#pragma once
// Decoration: each die falls at a constant speed to the floor, reappears at the ceiling and
// falls back to where it started, tumbling a full turn about every world axis per cycle,
// for ever.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace aqar {

class DiceRainController : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> dice;
    float speed = 2.0f;     // units per second
    float floor = -10.0f;   // world height where a die leaves
    float ceiling = 10.0f;  // world height where it comes back

  protected:
    void Start() override;

  private:
    void Rain(engine::GameObject& die) const;
};

}  // namespace aqar
