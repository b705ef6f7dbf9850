/*
 * Sets up one endless tween per die when the component starts, after checking that the speed and
 * band can give finite durations. No per-frame work is done here: the sequences carry the motion.
 */
#include "game/menu/DiceRainController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace aqar {

void DiceRainController::Start() {
    if (!std::isfinite(speed) || speed <= 0 || !std::isfinite(floor) || !std::isfinite(ceiling) ||
        ceiling <= floor) {
        engine::Log::Warning(
            "DiceRainController: needs a speed above 0 and a ceiling above the "
            "floor; the dice stay still");
        return;
    }
    // Handles whose die is gone are skipped.
    for (const auto& handle : dice)
        if (engine::GameObject* die = handle.Get()) Rain(*die);
}

void DiceRainController::Rain(engine::GameObject& die) const {
    using engine::Ease;
    using engine::Tweens;
    engine::Transform& t = die.GetTransform();
    const glm::vec3 start = t.position();
    // A die placed outside the band still loops: the legs it cannot run take no time.
    const float down = std::max(0.0f, (start.y - floor) / speed);
    // With a floor of -10, a ceiling of 10 and speed 2, a die starting at 4 falls for 7 seconds,
    // then 3 more from the ceiling.
    const float back = std::max(0.0f, (ceiling - start.y) / speed);
    // The turn is inserted at time 0 and lasts both legs, so it finishes as the die is back at its
    // start and the loop joins without a jump.
    Tweens::Sequence()
        .Append(Tweens::Move(t, {start.x, floor, start.z}, down).SetEase(Ease::LINEAR))
        .Append(Tweens::Move(t, {start.x, ceiling, start.z}, 0.0f))
        .Append(Tweens::Move(t, start, back).SetEase(Ease::LINEAR))
        .Insert(0.0f, Tweens::RotateBy(t, {360, 360, 360}, down + back, Tweens::Space::WORLD)
                          .SetEase(Ease::LINEAR))
        .SetLoops(-1)
        .SetLink(&die);
}

}  // namespace aqar
