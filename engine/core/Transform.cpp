/*
 * Keeps an object's pose as local values and derives the world values on demand, caching them
 * behind the bits of valid_. A world read whose bit is clear asks the parent for its value, which
 * may recurse up to the root, then stores the result. A stored local change ends in Invalidate,
 * which clears the bits down the tree. That walk stops at an object with no bits, so code that
 * sets a bit must leave the ancestors with at least one set too.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// fmod keeps the sign, so -90 becomes 270. The snap can yield 360 itself, as 359.9996 does, so the
// last test turns that into 0 and keeps the result below 360.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Snap values a hair off a whole degree, which float rounding produces.
    const float whole = std::round(d);
    if (std::fabs(d - whole) < 1e-3f) d = whole;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.GetParent();
    return p ? &p->GetTransform() : nullptr;
}

glm::quat Transform::EulerToQuat(glm::vec3 d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(glm::quat q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row]. R = Ry * Rx * Rz.
    const float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2];
    const float m10 = m[0][1], m11 = m[1][1], m00 = m[0][0], m20 = m[0][2];
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const float sx = glm::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // Within about a quarter degree of straight up or down, yaw and roll turn about the same
        // axis and can't be told apart, so roll is set to 0 and yaw takes both: (90, 30, 10) comes
        // back as (90, 20, 0).
        y = std::atan2(-m20, m00);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::Invalidate() {
    // A second change before any read finds no bits and stops here, without raising version_
    // again. This is why version() sets kObserved through Observe: a reader's next change then
    // gets counted.
    if (valid_ == 0) return;
    valid_ = 0;
    ++version_;
    if (owner_.hasResting()) owner_.WakeComponents();
    for (const auto& child : owner_.Children()) child->GetTransform().Invalidate();
}

void Transform::Observe() const {
    // Marks the chain up to the first parent that already has something up to date, so that
    // a change anywhere above reaches this object.
    for (const Transform* t = this; t && t->valid_ == 0; t = t->parent()) t->valid_ = kObserved;
}

void Transform::SetLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    Invalidate();
}

void Transform::SetLocalScale(glm::vec3 s) {
    localScale_ = s;
    Invalidate();
}

void Transform::SetLocalRotation(glm::quat q) {
    localRotation_ = glm::normalize(q);
    hasEulerHint_ = false;
    Invalidate();
}

glm::vec3 Transform::localEulerAngles() const {
    if (hasEulerHint_) return eulerHint_;
    return QuatToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = EulerToQuat(degrees);
    eulerHint_ = {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
    hasEulerHint_ = true;
    Invalidate();
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::mat4_cast(localRotation_);
    // Scaling the columns gives rotation times scale, so a point is scaled first, then turned,
    // then moved.
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = glm::vec4(localPosition_, 1);
    return m;
}

const glm::mat4& Transform::WorldMatrix() const {
    if (!(valid_ & kMatrix)) {
        const Transform* p = parent();
        world_ = p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
        valid_ |= kMatrix;
    }
    return world_;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    return WorldMatrix();
}

const glm::mat4& Transform::InverseMatrix() const {
    if (!(valid_ & kInverse)) {
        inverse_ = glm::inverse(WorldMatrix());
        valid_ |= kInverse;
    }
    return inverse_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(InverseMatrix() * glm::vec4(world, 1));
}

glm::vec3 Transform::position() const {
    if (!(valid_ & kPosition)) {
        const Transform* p = parent();
        worldPosition_ = p ? p->TransformPoint(localPosition_) : localPosition_;
        valid_ |= kPosition;
    }
    return worldPosition_;
}

void Transform::SetPosition(glm::vec3 world) {
    const Transform* p = parent();
    const glm::vec3 local = p ? p->InverseTransformPoint(world) : world;
    // Under a parent squashed to scale 0 (a hidden widget) no local point maps there; keep the
    // old one rather than storing NaN that would outlive the hiding.
    if (!std::isfinite(local.x) || !std::isfinite(local.y) || !std::isfinite(local.z)) return;
    SetLocalPosition(local);
}

glm::quat Transform::rotation() const {
    if (!(valid_ & kRotation)) {
        const Transform* p = parent();
        worldRotation_ = p ? p->rotation() * localRotation_ : localRotation_;
        valid_ |= kRotation;
    }
    return worldRotation_;
}

void Transform::SetRotation(glm::quat world) {
    const Transform* p = parent();
    // World is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const {
    const Transform* p = parent();
    if (!p || (p->rotation() == glm::quat(1, 0, 0, 0))) return localEulerAngles();
    return QuatToEuler(rotation());
}

void Transform::SetEulerAngles(glm::vec3 degrees) {
    const Transform* p = parent();
    if (!p) {
        SetLocalEulerAngles(degrees);
        return;
    }
    // This ends in SetLocalRotation, which drops the hint, so later reads derive the angles from
    // the quaternion.
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::lossyScale() const {
    if (!(valid_ & kScale)) {
        const Transform* p = parent();
        // Multiplied per axis without regard to rotation: a child turned 90 degrees about Z under
        // a parent scaled (2, 1, 1) still reads (2, 1, 1).
        worldScale_ = p ? p->lossyScale() * localScale_ : localScale_;
        valid_ |= kScale;
    }
    return worldScale_;
}

}  // namespace engine
