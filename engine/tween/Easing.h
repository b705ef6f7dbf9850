#pragma once
// Easing curves: each maps progress in [0, 1] to eased progress, 0 to 0 and 1 to 1. The BACK
// curves overshoot on the way. The default for every tween is OUT_QUAD (fast start, gentle
// stop); sequences run their timeline linearly unless given an ease of their own.

namespace engine {

enum class Ease {
    LINEAR,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
};

class Easing {
  public:
    static constexpr Ease kDefault = Ease::OUT_QUAD;
    // Progress outside [0, 1] is clamped first; an unknown curve is taken as LINEAR.
    static double Evaluate(Ease ease, double t);
};

}  // namespace engine
