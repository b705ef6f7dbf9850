#pragma once
// UTF-8 to code points and back. Decoding never fails: every malformed, overlong or surrogate
// sequence becomes one U+FFFD, so text from any source can be shaped and drawn safely.

#include <string>
#include <string_view>

namespace engine {

class Utf8 {
  public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    static std::u32string Decode(std::string_view text);
    // The number of code points Decode gives, without making them.
    static size_t Length(std::string_view text);
    static std::string Encode(std::u32string_view codePoints);
    // Appends one code point; anything outside Unicode or a surrogate is written as U+FFFD.
    static void Append(std::string& out, char32_t codePoint);
};

}  // namespace engine
