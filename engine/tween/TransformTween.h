#pragma once
// Internal: a tween of one transform's position, rotation or scale. Start values are read when
// it first runs; the object is held by handle and never touched once it is destroyed.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class TransformTween : public TweenNode {
  public:
    enum class Kind {
        MOVE,             // world position
        LOCAL_MOVE,       // local position
        JUMP,             // world position with hops
        ROTATE,           // world Euler target, shortest way
        LOCAL_ROTATE,     // local Euler target, shortest way
        ROTATE_BY_SELF,   // Euler delta about the object's own axes
        ROTATE_BY_WORLD,  // Euler delta about the world axes
        SCALE,            // local scale
    };

    TransformTween(Transform& target, Kind kind, glm::vec3 end, float duration);
    // Height of each hop and hops over the whole jump (at least 1).
    void SetJump(float power, int hops);

    bool TargetsAlive() const override;
    bool Uses(const GameObject* object) const override;

  protected:
    bool Capture() override;
    TweenStatus Render(double t, bool cycleEnd) override;

  private:
    void Apply(Transform& t, float p) const;
    void ApplyEnd(Transform& t) const;
    float HopHeight(float p) const;

    Handle<GameObject> target_;
    Kind kind_;
    glm::vec3 end_;
    glm::vec3 start_{0};
    glm::quat startRotation_{1, 0, 0, 0};
    glm::quat endRotation_{1, 0, 0, 0};
    float jumpPower_ = 0;
    int hops_ = 1;
};

}  // namespace engine
