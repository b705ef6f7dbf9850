#pragma once
// Colours of the board's pieces: the band of each colour group, the tiles, the inks.

#include <glm/vec4.hpp>

#include "game/board/PropertyColor.h"
#include "game/board/SquareType.h"

namespace aqar::palette3d {

inline constexpr glm::vec4 kTile{0.97f, 0.95f, 0.89f, 1};
inline constexpr glm::vec4 kCornerTile{0.95f, 0.90f, 0.76f, 1};
inline constexpr glm::vec4 kTileBack{0.60f, 0.22f, 0.20f, 1};  // the mortgaged face
inline constexpr glm::vec4 kInk{0.16f, 0.14f, 0.13f, 1};
inline constexpr glm::vec4 kPriceInk{0.30f, 0.22f, 0.15f, 1};
inline constexpr glm::vec4 kCaptionInk{0.50f, 0.13f, 0.10f, 1};
inline constexpr glm::vec4 kBackInk{0.98f, 0.92f, 0.84f, 1};
inline constexpr glm::vec4 kGasBand{0.28f, 0.31f, 0.36f, 1};

// The band of a deed's group on the board; softer than the cards' flat colours but of the
// same hue. NONE (gas stations) and unknown values give the gas stations' slate.
glm::vec4 GroupColor(Property_Color group);

}  // namespace aqar::palette3d
