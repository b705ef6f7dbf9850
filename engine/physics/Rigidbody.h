#pragma once
// A rigid body in the physics world of its object's scene. The box colliders on the same object
// give its shape and the object's origin is its centre of mass. A dynamic body moves its object
// after each step; moving the object by hand teleports the body at the next step (keeping its
// velocity). A kinematic body follows its object and ignores gravity and forces. The body
// takes part while it is enabled; disabled, it leaves the world with its colliders.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class btCompoundShape;
class btEmptyShape;
class btRigidBody;

namespace engine {

class BoxCollider;
class PhysicsWorld;

// FORCE acts for one fixed step (force × Physics::kFixedStep), whatever the frame length or
// time scale; IMPULSE is an instant change of momentum. Both take effect at once.
enum class ForceMode { FORCE, IMPULSE };

class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    // Setters ignore values out of range (non-positive mass, negative or non-finite numbers).
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    // Either way the body starts from rest.
    void SetKinematic(bool on);
    // Fractions of the velocity lost per second, 0 to 1.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Radians per second; unlimited by default.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);
    // Below both speeds for Physics::sleepDelay() seconds, the body sleeps.
    void SetSleepThresholds(float linear, float angular);

    // World space; zero while kinematic.
    glm::vec3 velocity() const;
    void SetVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;  // radians per second about world axes
    void SetAngularVelocity(glm::vec3 velocity);

    // Where the body is; setting moves the body and its object at once.
    glm::vec3 position() const;
    void SetPosition(glm::vec3 world);
    glm::quat rotation() const;
    void SetRotation(glm::quat world);

    // Ignored while kinematic or disabled; wakes the body.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::FORCE);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::FORCE);

    // A dynamic body sleeps once the physics has found it at rest; a kinematic one while its
    // object was not moved before the last step; a disabled one always.
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    const std::vector<BoxCollider*>& colliders() const { return colliders_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class BoxCollider;
    friend class PhysicsWorld;

    void AttachCollider(BoxCollider& collider);
    void DetachCollider(BoxCollider& collider);
    void Rebuild();
    void RebuildShape();
    void ApplyDynamics();
    void ReadTransform();
    void Teleport();
    // Per step, called by the world.
    void PullTransform();
    void BeginStep();
    void AfterFixedStep();
    void PushTransform();

    std::unique_ptr<btEmptyShape> empty_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<BoxCollider*> colliders_;
    std::shared_ptr<PhysicsWorld> world_;

    float mass_ = 1;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float drag_ = 0;
    // Damped spin ends the rocking of a box against a wall, which at low damping goes on
    // for a long time and keeps it awake.
    float angularDrag_ = 0.5f;
    float maxAngularVelocity_ = std::numeric_limits<float>::infinity();
    // Below Bullet's own (0.8, 1.0) a box thrown on a floor no longer freezes on an edge in
    // the middle of a tumble.
    float sleepLinear_ = 0.3f;
    float sleepAngular_ = 0.3f;

    // The transform as last read and the pose last written to it, to tell moves by hand
    // from the physics' own.
    glm::vec3 readPosition_{0};
    glm::quat readRotation_{1, 0, 0, 0};
    glm::vec3 readScale_{1};
    std::uint64_t readVersion_ = 0;  // the transform's version when last read
    glm::vec3 writtenPosition_{0};
    glm::quat writtenRotation_{1, 0, 0, 0};
    bool movedSinceStep_ = false;
    bool movedInLastStep_ = false;
};

}  // namespace engine
