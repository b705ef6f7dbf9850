#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

namespace aqar {

// Colour group of a deed; property squares of one colour form a group.
enum class Property_Color : std::int32_t {
    VIOLET = 0,
    GREEN = 1,
    RED = 2,
    ORANGE = 3,
    PINK = 4,
    CYAN = 5,
    BROWN = 6,
    WHITE = 7,
    BLUE = 8,
    NONE = 9,
};

// Display colour of a group (RGBA floats, alpha 1); NONE and out-of-range values are opaque black.
glm::vec4 PropertyColorToColor(Property_Color pColor);

// Enumeration name ("RED"); "NONE" for out-of-range values too.
const char* PropertyColorName(Property_Color pColor);

// The group's name in Arabic ("الأحمر"); `none` for NONE and out-of-range values, whose wording
// depends on where it shows.
const char* PropertyColorCaption(Property_Color pColor, const char* none);

}  // namespace aqar
