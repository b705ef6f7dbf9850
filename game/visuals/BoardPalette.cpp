/*
 * Maps each deed group to a fixed opaque colour through one switch, with no state, so the same
 * group gives the same band wherever it is asked for.
 */
#include "game/visuals/BoardPalette.h"

namespace aqar::palette3d {

glm::vec4 GroupColor(Property_Color group) {
    switch (group) {
        case Property_Color::VIOLET:
            return {0.50f, 0.29f, 0.71f, 1};
        case Property_Color::GREEN:
            return {0.19f, 0.60f, 0.31f, 1};
        case Property_Color::RED:
            return {0.85f, 0.20f, 0.20f, 1};
        case Property_Color::ORANGE:
            return {0.97f, 0.56f, 0.14f, 1};
        case Property_Color::PINK:
            return {0.93f, 0.42f, 0.66f, 1};
        case Property_Color::CYAN:
            return {0.20f, 0.72f, 0.86f, 1};
        case Property_Color::BROWN:
            return {0.52f, 0.33f, 0.19f, 1};
        case Property_Color::WHITE:
            return {0.90f, 0.91f, 0.94f, 1};
        case Property_Color::BLUE:
            return {0.16f, 0.32f, 0.78f, 1};
        // A group added to the enum without its own case lands here too, silently drawn like a gas
        // station.
        default:
            return kGasBand;
    }
}

}  // namespace aqar::palette3d
