/*
 * Decodes UTF-8 by hand, one code point at a time, to decide what a text may show and to escape
 * what it may not. Printable, FirstUnprintable and IsBlank share one loop: DecodeOne reads the
 * front of the view, then the decoded length is cut off until nothing is left. They differ in what
 * a malformed byte means: an escape, a U+FFFD result, or not blank. CodePoints skips decoding and
 * so relies on text already known to be well formed.
 */
#include "game/content/ContentText.h"

#include <cstdint>
#include <cstdio>

namespace aqar {

namespace {

// Characters that would break a one-line message or reorder what follows them.
bool IsUnprintable(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Spaces and the invisible characters that draw nothing on their own.
bool IsSpace(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200F) || c == 0x202F ||
           c == 0x205F || c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

// One code point from the front of text: its value and length, or length 0 for a byte that
// does not start a well-formed sequence (overlong, surrogate, beyond U+10FFFF, cut short).
struct Decoded {
    char32_t value = 0;
    std::size_t length = 0;
};

// Needs a non-empty view, as byte(0) is read at once. The lead byte gives the length and the top
// bits, and each further byte adds six more: C3 A9 starts with 3 and becomes 3 * 64 + 0x29 = 0xE9.
Decoded DecodeOne(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0, least = 0;
    if ((lead & 0xE0) == 0xC0)
        length = 2, value = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, value = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, value = lead & 0x07, least = 0x10000;
    else
        return {};
    if (text.size() < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // least is the smallest value that needs this many bytes: C0 80 decodes to 0, below 0x80, and
    // is refused as overlong.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return {value, length};
}

std::string Hex(const char* format, unsigned value) {
    // Holds the longest result, a prefix with six digits such as U+10FFFF, and its terminator;
    // %04X pads short values but does not cut long ones.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

std::string ContentText::Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const Decoded d = DecodeOne(text);
        if (d.length == 0) {
            out += Hex("\\x%02X", static_cast<std::uint8_t>(text[0]));
            // Skips a single byte, so decoding resumes at the very next one: E2 82 41 gives
            // \xE2\x82A and keeps the letter.
            text.remove_prefix(1);
            continue;
        }
        if (IsUnprintable(d.value))
            out += Hex("\\u%04X", static_cast<unsigned>(d.value));
        else
            out.append(text.substr(0, d.length));
        text.remove_prefix(d.length);
    }
    return out;
}

std::size_t ContentText::CodePoints(std::string_view text) {
    std::size_t count = 0;
    // Counts the bytes that are not continuation bytes (10xxxxxx), so C3 A9 counts once.
    for (char c : text) count += (static_cast<std::uint8_t>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

std::optional<char32_t> ContentText::FirstUnprintable(std::string_view text) {
    while (!text.empty()) {
        const Decoded d = DecodeOne(text);
        if (d.length == 0) return U'\uFFFD';
        if (IsUnprintable(d.value)) return d.value;
        text.remove_prefix(d.length);
    }
    return std::nullopt;
}

bool ContentText::IsBlank(std::string_view text) {
    while (!text.empty()) {
        const Decoded d = DecodeOne(text);
        if (d.length == 0 || !IsSpace(d.value)) return false;
        text.remove_prefix(d.length);
    }
    // Also reached for empty text, which therefore counts as blank.
    return true;
}

std::string ContentText::CodePointName(char32_t c) {
    return Hex("U+%04X", static_cast<unsigned>(c));
}

}  // namespace aqar
