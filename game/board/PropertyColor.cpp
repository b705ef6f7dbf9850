#include "game/board/PropertyColor.h"

#include <array>

namespace aqar {

namespace {

struct ColorEntry {
    const char* name;
    glm::vec4 color;
};

constexpr std::array<ColorEntry, 10> kColors{{
    {"VIOLET", {0.20784314f, 0.08627451f, 0.3647059f, 1.0f}},
    {"GREEN", {0.11372549f, 0.57254905f, 0.05882353f, 1.0f}},
    {"RED", {0.7411765f, 0.05882353f, 0.050980393f, 1.0f}},
    {"ORANGE", {0.7254902f, 0.19607843f, 0.05490196f, 1.0f}},
    {"PINK", {0.7372549f, 0.05490196f, 0.7764706f, 1.0f}},
    {"CYAN", {0.0627451f, 0.8f, 0.8235294f, 1.0f}},
    {"BROWN", {0.3764706f, 0.23137255f, 0.05882353f, 1.0f}},
    {"WHITE", {0.8627451f, 0.8627451f, 0.8627451f, 1.0f}},
    {"BLUE", {0.1764706f, 0.16862746f, 0.8627451f, 1.0f}},
    {"NONE", {0.0f, 0.0f, 0.0f, 1.0f}},
}};

const ColorEntry& Entry(Property_Color pColor) {
    auto i = static_cast<std::int32_t>(pColor);
    if (i < 0 || i >= static_cast<std::int32_t>(kColors.size())) return kColors.back();
    return kColors[static_cast<std::size_t>(i)];
}

}  // namespace

glm::vec4 PropertyColorToColor(Property_Color pColor) {
    return Entry(pColor).color;
}

const char* PropertyColorName(Property_Color pColor) {
    return Entry(pColor).name;
}

}  // namespace aqar
