/*
 * Counts a walk down in game time and takes one edge step whenever the delay runs out.
 */
#include "game/prototype/frog.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/prototype/EdgeWalk.h"

namespace aqar {

void frog::Update() {
    // Pressing space during a walk starts the count again, so four more steps follow from there.
    if (engine::Input::GetKeyDown(engine::KeyCode::SPACE)) currentStep = 0;
    if (currentStep >= numberOfSteps) return;
    currentStepDelay -= engine::Time::deltaTime();
    if (currentStepDelay > 0) return;
    Move();
    currentStepDelay = stepDelay;
    ++currentStep;
}

void frog::Move(int) {
    if (!rb) return;
    const glm::vec2 at = rb->position();
    if (auto direction = EdgeWalk::Direction(at, {MinX, MaxX, MinY, MaxY}))
        rb->MovePosition(at + *direction);
}

}  // namespace aqar
