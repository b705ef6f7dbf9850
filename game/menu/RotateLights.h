#pragma once
// Decoration: spins the lights a full turn about their own z axis every cycle, for ever.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace aqar {

class RotateLights : public engine::Component {
  public:
    engine::Handle<engine::GameObject> _lights;
    float _cycleLength = 2.0f;  // seconds per turn

  protected:
    void Start() override;
};

}  // namespace aqar
