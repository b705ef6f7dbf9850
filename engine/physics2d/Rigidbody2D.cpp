/*
 * Moves a flat body by a requested target or by its velocity and copies the result to the object's
 * transform. position_ is the master copy: Awake reads it from the transform, and afterwards data
 * flows only the other way, through WriteTransform.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {
namespace {
bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

void Rigidbody2D::SetPosition(glm::vec2 world) {
    if (!Finite(world)) return;
    position_ = world;
    // Drops a waiting move, which would otherwise undo this position at the next step.
    hasTarget_ = false;
    WriteTransform();
}

void Rigidbody2D::MovePosition(glm::vec2 world) {
    if (!Finite(world)) return;
    target_ = world;
    hasTarget_ = true;
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    if (Finite(velocity)) velocity_ = velocity;
}

void Rigidbody2D::Step(float dt) {
    if (hasTarget_) {
        position_ = target_;
        hasTarget_ = false;
    } else if (velocity_ != glm::vec2(0) && dt > 0) {
        const glm::vec2 next = position_ + velocity_ * dt;
        // Large finite values can still overflow to infinity here; the body then stays where it
        // was.
        if (Finite(next)) position_ = next;
    } else {
        return;
    }
    WriteTransform();
}

void Rigidbody2D::Awake() {
    const glm::vec3 p = transform().position();
    position_ = {p.x, p.y};
}

void Rigidbody2D::OnEnable() {
    Physics2D::Register(this);
}

void Rigidbody2D::OnDisable() {
    Physics2D::Unregister(this);
}

void Rigidbody2D::WriteTransform() {
    if (!gameObject()) return;
    Transform& t = transform();
    const glm::vec3 p = t.position();
    t.SetPosition({position_.x, position_.y, p.z});
}

}  // namespace engine
