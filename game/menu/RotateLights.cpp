/*
 * Hands the turning to one endless tween at start, so nothing here runs per frame.
 */
#include "game/menu/RotateLights.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace aqar {

void RotateLights::Start() {
    engine::GameObject* lights = _lights.Get();
    if (!lights) return;
    // NaN would pass the <= 0 test, hence the finite check.
    if (!std::isfinite(_cycleLength) || _cycleLength <= 0) {
        engine::Log::Warning(
            "RotateLights: the cycle length must be above 0; the lights stay still");
        return;
    }
    // Linear easing keeps the speed even where loops join: 180 degrees per second at 2 seconds.
    engine::Tweens::RotateBy(lights->GetTransform(), {0, 0, 360}, _cycleLength)
        .SetEase(engine::Ease::LINEAR)
        .SetLoops(-1);
}

}  // namespace aqar
