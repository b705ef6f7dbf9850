#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace aqar {

class SquareBehavior;

// The board's tap test, one for all its squares: when the primary pointer goes down off the
// HUD, a ray from the camera through the pointer; the square whose collider (or a child's) it
// meets first takes the tap. One ray a press, and nothing a frame while no press comes.
class SquareTaps : public engine::Component {
  public:
    // The camera taps are cast through: the main camera at the first tap after one exists,
    // again if it is replaced.
    engine::Handle<engine::Camera> cam;

    // The square an object belongs to: its own, or the nearest parent's.
    static SquareBehavior* SquareOf(engine::GameObject* object);

  protected:
    void Update() override;
};

}  // namespace aqar
