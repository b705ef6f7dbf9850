#pragma once
// A flat body in the x-y plane, without collisions: a position, a velocity and a requested
// move. The 2D step (engine physics phase) applies a requested move, or else the velocity
// over the frame's game time, then writes the position to its object's transform (z kept).
// The body owns its position: moving the transform by hand does not move the body.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Rigidbody2D : public Component {
  public:
    glm::vec2 position() const { return position_; }
    // At once, transform included; non-finite points are ignored.
    void SetPosition(glm::vec2 world);
    // Reached at the next 2D step, replacing that step's velocity motion; a later request
    // before the step wins. Non-finite points are ignored.
    void MovePosition(glm::vec2 world);
    bool hasPendingMove() const { return hasTarget_; }

    // World units per second of game time; non-finite values are ignored.
    glm::vec2 velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 velocity);

    // One step of dt game seconds; run for every live body by the 2D step.
    void Step(float dt);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void WriteTransform();

    glm::vec2 position_{0};
    glm::vec2 velocity_{0};
    glm::vec2 target_{0};
    bool hasTarget_ = false;
};

}  // namespace engine
