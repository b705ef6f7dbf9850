#pragma once
// Internal: a tween of one float read through a getter and written through a setter. It has
// no object of its own; link one (Tween::SetLink) to stop it when that object goes.

#include <functional>

#include "engine/tween/TweenNode.h"

namespace engine {

class FloatTween : public TweenNode {
  public:
    // Without a getter or a setter it only keeps time.
    FloatTween(std::function<float()> getter, std::function<void(float)> setter, float end,
               float duration);

  protected:
    bool Capture() override;
    TweenStatus Render(double t, bool cycleEnd) override;

  private:
    std::function<float()> getter_;
    std::function<void(float)> setter_;
    float start_ = 0;
    float end_;
};

}  // namespace engine
