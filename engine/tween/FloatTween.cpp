/*
 * Animates one number through a pair of functions: Capture reads the start value once, and Render
 * then writes a blend of start and end for each time it is given. At a cycle's end the setter
 * receives end_ itself, so blending cannot leave it slightly off.
 */
#include "engine/tween/FloatTween.h"

namespace engine {

FloatTween::FloatTween(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration)
    : TweenNode(duration, Easing::kDefault),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(end) {}

bool FloatTween::Capture() {
    if (!TargetsAlive()) return false;
    if (getter_ && setter_) start_ = getter_();
    return true;
}

TweenStatus FloatTween::Render(double t, bool cycleEnd) {
    if (!TargetsAlive()) return TweenStatus::STOPPED;
    if (!getter_ || !setter_) return TweenStatus::RUNNING;
    if (cycleEnd) {
        setter_(end_);
    } else {
        const double p = duration_ > 0 ? t / duration_ : 1.0;
        setter_(start_ + (end_ - start_) * static_cast<float>(Easing::Evaluate(ease, p)));
    }
    return TweenStatus::RUNNING;
}

}  // namespace engine
