/*
 * Turns a colour group into its display colour, code name or Arabic caption by using the
 * enumeration's value as a table index. The three lookups share IndexOf, which folds out-of-range
 * values onto the last colour entry. The name table lives in another header, so a compile-time
 * test ties its order and size to the colours.
 */
#include "game/board/PropertyColor.h"

#include <array>

#include "game/board/EnumNames.h"

namespace aqar {

namespace {

// Indexed by the enumeration's value.
constexpr std::array<glm::vec4, 10> kColors{{
    {0.20784314f, 0.08627451f, 0.3647059f, 1.0f},
    {0.11372549f, 0.57254905f, 0.05882353f, 1.0f},
    {0.7411765f, 0.05882353f, 0.050980393f, 1.0f},
    {0.7254902f, 0.19607843f, 0.05490196f, 1.0f},
    {0.7372549f, 0.05490196f, 0.7764706f, 1.0f},
    {0.0627451f, 0.8f, 0.8235294f, 1.0f},
    {0.3764706f, 0.23137255f, 0.05882353f, 1.0f},
    {0.8627451f, 0.8627451f, 0.8627451f, 1.0f},
    {0.1764706f, 0.16862746f, 0.8627451f, 1.0f},
    {0.0f, 0.0f, 0.0f, 1.0f},
}};

// Player-facing names of the nine groups, in the same order; NONE has none of its own.
constexpr std::array<const char*, 9> kCaptions{
    "البنفسجي", "الأخضر", "الأحمر", "البرتقالي", "الوردي", "السماوي", "البني", "الأبيض", "الأزرق",
};

constexpr bool NamesFollowValues() {
    const auto& names = EnumNames<Property_Color>::values;
    // RED has the value 2, so it must be the entry at index 2.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (static_cast<std::size_t>(names[i].second) != i) return false;
    return names.size() == kColors.size();
}
static_assert(NamesFollowValues(), "the names are read by the colour's value");

// Out-of-range values read as NONE.
std::size_t IndexOf(Property_Color pColor) {
    auto i = static_cast<std::int32_t>(pColor);
    // With ten colours, both -1 and 12 give index 9, the entry of NONE.
    if (i < 0 || i >= static_cast<std::int32_t>(kColors.size())) return kColors.size() - 1;
    return static_cast<std::size_t>(i);
}

}  // namespace

glm::vec4 PropertyColorToColor(Property_Color pColor) {
    return kColors[IndexOf(pColor)];
}

const char* PropertyColorName(Property_Color pColor) {
    // The views cover whole string literals, so data() ends in a null character and stays valid
    // for the whole run.
    return EnumNames<Property_Color>::values[IndexOf(pColor)].first.data();
}

const char* PropertyColorCaption(Property_Color pColor, const char* none) {
    const std::size_t i = IndexOf(pColor);
    // Index 9 lies past the nine captions and takes the caller's wording.
    return i < kCaptions.size() ? kCaptions[i] : none;
}

}  // namespace aqar
