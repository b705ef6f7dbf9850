/*
 * Maps progress to an eased value, with time clamped to 0..1 first. The OUT curves are the IN
 * curves mirrored through u = 1 - t, and the IN_OUT ones join two halves at t = 0.5. Only the
 * input is clamped: the BACK curves leave 0..1 on purpose, so callers must accept such values.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;
constexpr double kHalfPi = std::numbers::pi / 2;

double InOutBack(double t) {
    // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
    if (t < 0.5) return (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
    const double u = 2 * t - 2;
    return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}
}  // namespace

double Easing::Evaluate(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const double u = 1 - t;
    switch (ease) {
        case Ease::LINEAR:
            return t;
        case Ease::IN_QUAD:
            return t * t;
        case Ease::OUT_QUAD:
            return 1 - u * u;
        case Ease::IN_OUT_QUAD:
            return t < 0.5 ? 2 * t * t : 1 - 2 * u * u;
        case Ease::IN_CUBIC:
            return t * t * t;
        case Ease::OUT_CUBIC:
            return 1 - u * u * u;
        case Ease::IN_OUT_CUBIC:
            return t < 0.5 ? 4 * t * t * t : 1 - 4 * u * u * u;
        case Ease::IN_SINE:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OUT_SINE:
            return std::sin(t * kHalfPi);
        case Ease::IN_OUT_SINE:
            return (1 - std::cos(t * std::numbers::pi)) / 2;
        case Ease::IN_BACK:
            // Dips below zero early on: t = 0.5 gives about -0.088.
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OUT_BACK:
            return 1 + u * u * (-(kBack + 1) * u + kBack);
        case Ease::IN_OUT_BACK:
            return InOutBack(t);
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}

}  // namespace engine
