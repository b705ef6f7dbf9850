/*
 * Turns a time within the whole run into cycles and hands each piece to the subclass. GoTo
 * captures start values on its first call, closes every cycle passed since the last one, then
 * renders the current cycle or finishes. Subclasses supply Capture and Render, and may reset their
 * own state in OnRestart.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// A step that spans more cycles than this (a tiny cycle, a huge frame) skips the rest.
constexpr long kMaxCyclesPerStep = 64;

float SaneDuration(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
}
}  // namespace

TweenNode::TweenNode(float duration, Ease easeCurve)
    : ease(easeCurve), duration_(SaneDuration(duration)) {}

double TweenNode::FullDuration() const {
    if (IsEndless()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration_) * std::max(loops, 1);
}

long TweenNode::LastCycle() const {
    // A zero-length tween has a single cycle whatever its loops, so it ends in its first step.
    return duration_ > 0 ? std::max(loops, 1) - 1 : 0;
}

TweenStatus TweenNode::GoTo(double t) {
    if (complete_) return TweenStatus::COMPLETED;
    begun = true;
    if (!captured_) {
        if (!Capture()) return TweenStatus::STOPPED;
        captured_ = true;
    }
    const bool ends = duration_ <= 0 || (!IsEndless() && t >= FullDuration() - kEpsilon);
    const long target =
        ends ? LastCycle() : static_cast<long>(std::floor((t + kEpsilon) / duration_));
    long played = 0;
    // Closes each passed cycle on its end values before the next begins. With duration 2, 3 loops
    // and t = 4.5, cycles 0 and 1 are closed here and the third is rendered at 0.5.
    while (cycle_ < target) {
        if (Render(duration_, true) == TweenStatus::STOPPED || IsKilled())
            return TweenStatus::STOPPED;
        OnRestart();
        cycle_ = ++played >= kMaxCyclesPerStep ? target : cycle_ + 1;
    }
    if (ends) return Finish();
    // kEpsilon can open a cycle a hair early, which makes the difference slightly negative; it is
    // held at 0.
    return Render(std::max(0.0, t - static_cast<double>(cycle_) * duration_), false);
}

TweenStatus TweenNode::Finish() {
    if (Render(duration_, true) == TweenStatus::STOPPED || IsKilled()) return TweenStatus::STOPPED;
    // Set before the callback, so IsPlaying() is already false inside it.
    complete_ = true;
    if (onComplete) {
        // A copy: the callback may replace or drop the node's own.
        const std::function<void()> callback = onComplete;
        callback();
    }
    return TweenStatus::COMPLETED;
}

void TweenNode::Rewind() {
    complete_ = false;
    cycle_ = 0;
    OnRestart();
}

TweenNode* TweenNode::Root() {
    TweenNode* node = this;
    while (node->parent) node = node->parent;
    return node;
}

bool TweenNode::Alive(const Handle<GameObject>& object) {
    const GameObject* o = object.Get();
    return o && !o->isDestroyed();
}

bool TweenNode::TargetsAlive() const {
    return std::all_of(links.begin(), links.end(), Alive);
}

bool TweenNode::Uses(const GameObject* object) const {
    return std::any_of(links.begin(), links.end(),
                       [object](const Handle<GameObject>& h) { return h.Get() == object; });
}

}  // namespace engine
