/*
 * Drives one property of a transform, chosen by kind_, from a captured start to a given end.
 * Capture stores the start as a vector or a quaternion, whichever the kind needs. Render then
 * looks the object up and passes eased progress to Apply, or calls ApplyEnd when a cycle closes.
 * The object is reached only through its handle, and a lost or destroyed one yields a stop instead
 * of a write.
 */
#include "engine/tween/TransformTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

TransformTween::TransformTween(Transform& target, Kind kind, glm::vec3 end, float duration)
    : TweenNode(duration, Easing::kDefault),
      target_(target.gameObject().GetHandle()),
      kind_(kind),
      end_(end) {}

void TransformTween::SetJump(float power, int hops) {
    jumpPower_ = std::isfinite(power) ? power : 0.0f;
    // At least one hop, because HopHeight multiplies progress by this count and zero would flatten
    // the jump.
    hops_ = std::max(hops, 1);
}

bool TransformTween::TargetsAlive() const {
    return Alive(target_) && TweenNode::TargetsAlive();
}

bool TransformTween::Uses(const GameObject* object) const {
    return target_.Get() == object || TweenNode::Uses(object);
}

bool TransformTween::Capture() {
    GameObject* o = target_.Get();
    if (!o || o->isDestroyed()) return false;
    const Transform& t = o->GetTransform();
    switch (kind_) {
        case Kind::MOVE:
        case Kind::JUMP:
            start_ = t.position();
            break;
        case Kind::LOCAL_MOVE:
            start_ = t.localPosition();
            break;
        case Kind::SCALE:
            start_ = t.localScale();
            break;
        case Kind::ROTATE:
        case Kind::ROTATE_BY_WORLD:
            startRotation_ = t.rotation();
            break;
        case Kind::LOCAL_ROTATE:
        case Kind::ROTATE_BY_SELF:
            startRotation_ = t.localRotation();
            break;
    }
    // Only ROTATE and LOCAL_ROTATE blend towards this quaternion; the other kinds work from end_
    // directly. A quaternion and its negative are the same rotation, so the sign flip changes the
    // path and not the target: from yaw 0 to 270 the turn goes 90 degrees backwards.
    endRotation_ = Transform::EulerToQuat(end_);
    // The shortest way: both ends in the same hemisphere of the quaternion sphere.
    if (glm::dot(startRotation_, endRotation_) < 0) endRotation_ = -endRotation_;
    return true;
}

TweenStatus TransformTween::Render(double t, bool cycleEnd) {
    // Looked up again on each call, since a callback earlier in the same step may have destroyed
    // the object after the root's TargetsAlive check.
    GameObject* o = target_.Get();
    if (!o || o->isDestroyed()) return TweenStatus::STOPPED;
    if (cycleEnd) {
        ApplyEnd(o->GetTransform());
    } else {
        const double p = duration_ > 0 ? t / duration_ : 1.0;
        Apply(o->GetTransform(), static_cast<float>(Easing::Evaluate(ease, p)));
    }
    return TweenStatus::RUNNING;
}

// Each hop is a parabola that is 0 at both ends and jumpPower_ in the middle. With 2 hops and
// power 3, p = 0.25 gives u = 0.5 and height 3, while p = 0.5 lands between the hops at height 0.
// The clamp keeps overshooting curves from starting an extra hop.
float TransformTween::HopHeight(float p) const {
    const float along = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(hops_);
    const float u = along - std::floor(along);
    return jumpPower_ * 4.0f * u * (1.0f - u);
}

// p may leave [0, 1] under the BACK curves; the blends then extrapolate past the start or the end.
void TransformTween::Apply(Transform& t, float p) const {
    switch (kind_) {
        case Kind::MOVE:
            t.SetPosition(glm::mix(start_, end_, p));
            break;
        case Kind::LOCAL_MOVE:
            t.SetLocalPosition(glm::mix(start_, end_, p));
            break;
        case Kind::JUMP:
            t.SetPosition(glm::mix(start_, end_, p) + glm::vec3(0, HopHeight(p), 0));
            break;
        case Kind::SCALE:
            t.SetLocalScale(glm::mix(start_, end_, p));
            break;
        case Kind::ROTATE:
            t.SetRotation(glm::normalize(glm::slerp(startRotation_, endRotation_, p)));
            break;
        case Kind::LOCAL_ROTATE:
            t.SetLocalRotation(glm::normalize(glm::slerp(startRotation_, endRotation_, p)));
            break;
        case Kind::ROTATE_BY_SELF:
            // The angles are scaled before conversion, so large deltas keep their full turns: a
            // delta of 720 at p = 0.25 is half a turn. Multiplying on the right turns about the
            // object's own axes, on the left about the world's.
            t.SetLocalRotation(startRotation_ * Transform::EulerToQuat(end_ * p));
            break;
        case Kind::ROTATE_BY_WORLD:
            t.SetRotation(Transform::EulerToQuat(end_ * p) * startRotation_);
            break;
    }
}

void TransformTween::ApplyEnd(Transform& t) const {
    switch (kind_) {
        case Kind::MOVE:
        case Kind::JUMP:
            t.SetPosition(end_);
            break;
        case Kind::LOCAL_MOVE:
            t.SetLocalPosition(end_);
            break;
        case Kind::SCALE:
            t.SetLocalScale(end_);
            break;
        // Through the angles, so a target yaw of 90 reads back as exactly 90.
        case Kind::ROTATE:
            t.SetEulerAngles(end_);
            break;
        case Kind::LOCAL_ROTATE:
            t.SetLocalEulerAngles(end_);
            break;
        case Kind::ROTATE_BY_SELF:
        case Kind::ROTATE_BY_WORLD:
            // end_ is a delta here, not an orientation to set, so the end is the start rotation
            // with the full delta applied.
            Apply(t, 1.0f);
            break;
    }
}

}  // namespace engine
