#pragma once
// The camera's two views of the board, as Euler angles in degrees.

#include <glm/vec3.hpp>

namespace aqar::ViewAngles {

// Down the board's diagonal from 30 degrees up: the board shows as a diamond twice as wide
// as tall, which leaves a wide screen's height for the board above the HUD's buttons, and
// the dice present their faces straight at this view.
inline constexpr glm::vec3 kIso{30.0f, 45.0f, 0.0f};
// Straight down.
inline constexpr glm::vec3 kTop{90.0f, 0.0f, 0.0f};

}  // namespace aqar::ViewAngles
