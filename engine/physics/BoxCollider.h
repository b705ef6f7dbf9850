#pragma once
// A box collider: size and centre in its object's local space, scaled with the object. On an
// object with a Rigidbody it shapes that body (even while the body is disabled); otherwise it
// is a static collider that follows its object's transform at each step (so is one on a child
// of a body's object: only the body's own object shapes it). Its layer decides
// which ray casts see it. Friction and bounciness of two touching colliders are averaged.

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class btBoxShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class BoxCollider : public Component {
  public:
    BoxCollider();
    explicit BoxCollider(glm::vec3 size, glm::vec3 center = glm::vec3(0));
    ~BoxCollider() override;

    // Setters ignore values out of range (negative or non-finite numbers, layers outside 0-31).
    glm::vec3 size() const { return size_; }
    void SetSize(glm::vec3 size);
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);
    int layer() const { return layer_; }
    void SetLayer(int layer);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }  // 0 to 1
    void SetBounciness(float bounciness);

    // The body this collider shapes; null for a static collider.
    Rigidbody* attachedRigidbody() const { return body_; }
    std::uint32_t layerBit() const { return 1u << layer_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Rigidbody;
    friend class PhysicsWorld;

    // Builds the box for an object scale; the box is owned here.
    btBoxShape* BuildShape(glm::vec3 scale);
    void Changed();
    void JoinStatic();
    void LeaveStatic();
    void RebuildStatic();
    void
    PullTransform();  // static colliders: reads a moved object's pose, then rests till it moves

    glm::vec3 size_{1};
    glm::vec3 center_{0};
    int layer_ = 0;
    float friction_ = 0.5f;
    float bounciness_ = 0;

    Rigidbody* body_ = nullptr;
    std::unique_ptr<btBoxShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // static colliders only
    std::shared_ptr<PhysicsWorld> world_;
    glm::vec3 readPosition_{0};
    glm::quat readRotation_{1, 0, 0, 0};
    glm::vec3 readScale_{1};
    std::uint64_t readVersion_ = 0;  // the transform's version when last read
};

}  // namespace engine
