/*
 * Plays a token's path by mapping elapsed game time to a position. The first Advance captures the
 * start of each leg; each call then adds its time, and Apply eases it, picks the leg and writes
 * the transform. Once movement and pause have run out, the completion action runs once and later
 * calls do nothing.
 */
#include "game/players/TokenMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace aqar {

TokenMotion::TokenMotion(std::vector<Waypoint> waypoints, float segmentSeconds, float jumpPower,
                         int numberOfJumps, Ease ease, float pauseSeconds,
                         std::function<void()> onComplete)
    : waypoints_(std::move(waypoints)),
      segmentSeconds_(std::max(segmentSeconds, 0.0f)),
      jumpPower_(jumpPower),
      numberOfJumps_(std::max(numberOfJumps, 1)),
      ease_(std::move(ease)),
      pauseSeconds_(std::max(pauseSeconds, 0.0f)),
      onComplete_(std::move(onComplete)) {}

void TokenMotion::Begin(engine::Transform& transform) {
    // Each waypoint starts where the previous one ends, so a path is captured once.
    glm::vec3 from = transform.position();
    glm::quat heading = transform.rotation();
    for (const Waypoint& w : waypoints_) {
        starts_.push_back(from);
        startRotations_.push_back(heading);
        from = w.target;
        // A leg without a turn leaves the heading as it was, so the next turn starts from the last
        // heading reached.
        if (w.turn) heading = w.rotation;
    }
    begun_ = true;
}

float TokenMotion::Eased(float movedSeconds) const {
    float total = segmentSeconds_ * static_cast<float>(waypoints_.size());
    if (total <= 0.0f) return total;
    float progress = std::clamp(movedSeconds / total, 0.0f, 1.0f);
    // The curve's result is not clamped, so it may overshoot; Apply bounds the leg and the
    // fraction.
    if (ease_) progress = ease_(progress);
    return progress * total;
}

void TokenMotion::Apply(engine::Transform& transform, float movedSeconds) {
    if (waypoints_.empty()) return;
    float t = Eased(movedSeconds);
    std::size_t last = waypoints_.size() - 1;
    // With three 0.5 s legs, t = 0.75 gives 1.5: leg 1, half done. Negative t is raised to 0
    // before the unsigned cast, and zero-length legs go straight to the last target.
    std::size_t i =
        segmentSeconds_ > 0.0f
            ? std::min(static_cast<std::size_t>(std::max(t / segmentSeconds_, 0.0f)), last)
            : last;
    float f = segmentSeconds_ > 0.0f
                  ? std::clamp(t / segmentSeconds_ - static_cast<float>(i), 0.0f, 1.0f)
                  : 1.0f;
    const Waypoint& w = waypoints_[i];
    glm::vec3 p = starts_[i] + (w.target - starts_[i]) * f;
    if (w.jump) {
        // One parabola per hop, peaking at jumpPower.
        float hop = f * static_cast<float>(numberOfJumps_);
        // With two hops, f = 0.25 gives h = 0.5, the full jumpPower.
        float h = hop - std::floor(hop);
        if (f >= 1.0f) h = 0.0f;
        p.y += jumpPower_ * 4.0f * h * (1.0f - h);
    }
    transform.SetPosition(p);
    if (w.turn) transform.SetRotation(glm::slerp(startRotations_[i], w.rotation, f));
}

bool TokenMotion::Advance(engine::Transform& transform, float dt) {
    if (done_) return true;
    if (!begun_) Begin(transform);
    elapsed_ += std::max(dt, 0.0f);
    float moveSeconds = segmentSeconds_ * static_cast<float>(waypoints_.size());
    Apply(transform, std::min(elapsed_, moveSeconds));
    if (elapsed_ < moveSeconds + pauseSeconds_) return false;
    // Set before the action runs, so a nested Advance cannot run it again.
    done_ = true;
    if (onComplete_) onComplete_();
    return true;
}

}  // namespace aqar
