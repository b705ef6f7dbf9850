#pragma once
// A test mover: the space key sends its body four steps along the edge of its rectangle,
// one every stepDelay seconds of game time. Off the edge it stays put.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace aqar {

class frog : public engine::Component {
  public:
    engine::Rigidbody2D* rb = nullptr;
    float MaxY = 0;
    float MaxX = 0;
    float MinY = 0;
    float MinX = 0;
    float stepDelay = 0.1f;
    float currentStepDelay = 0;
    std::int32_t currentStep = 1000;
    std::int32_t numberOfSteps = 4;

    // The argument is not used: the frog always moves its own body.
    void Move(int ignored = 0);

  protected:
    void Update() override;
};

}  // namespace aqar
