#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace aqar {

// Text checks for what content files carry into messages, tiles and cards.
class ContentText {
  public:
    // The text as valid UTF-8 that a terminal shows on one line as written: control
    // characters, line and paragraph separators and bidirectional overrides become \u escapes,
    // bytes that are not UTF-8 become \x escapes.
    static std::string Printable(std::string_view text);
    // Code points of valid UTF-8 text.
    static std::size_t CodePoints(std::string_view text);
    // The first code point a name or card text must not hold (controls, separators,
    // overrides), or nothing.
    static std::optional<char32_t> FirstUnprintable(std::string_view text);
    // Nothing but spaces (of any width) and invisible joiners and marks.
    static bool IsBlank(std::string_view text);
    // "U+000A"
    static std::string CodePointName(char32_t c);
};

}  // namespace aqar
