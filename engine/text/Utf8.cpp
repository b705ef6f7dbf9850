/*
 * Converts between UTF-8 bytes and code points. Decode and Length share one walker,
 * ForEachCodePoint, so their counts agree on broken input too. The walker reads the lead byte,
 * gathers continuation bytes, then checks the finished value before handing it on. Encode goes
 * through Append, which picks the byte count from the size of the value.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the sequence a lead byte opens and the bits it carries; 0 for an invalid lead.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only open overlong forms of values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        bits = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

bool IsAcceptable(char32_t codePoint, int length) {
    // Indexed by sequence length: the smallest value that really needs that many bytes. E0 80 80
    // decodes to 0, which is below 0x800, so it is rejected.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kMinimum[length]) return false;  // overlong
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return false;
    return codePoint <= 0x10FFFF;
}

}  // namespace

namespace {
// Calls take(codePoint) for each code point of the text, REPLACEMENT for each broken sequence.
template <class Take>
void ForEachCodePoint(std::string_view text, Take&& take) {
    size_t i = 0;
    while (i < text.size()) {
        char32_t codePoint = 0;
        const int length = SequenceLength(static_cast<unsigned char>(text[i]), codePoint);
        // Stops at the first byte that is not a continuation, so a cut sequence does not swallow
        // what follows: E2 82 41 gives one U+FFFD and then 'A'. At least one byte is always taken,
        // which keeps the loop moving on an invalid lead.
        int taken = 1;
        while (length > 1 && taken < length && i + taken < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[i + taken]))) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        const bool complete = length > 0 && taken == length;
        take(complete && IsAcceptable(codePoint, length) ? codePoint : Utf8::REPLACEMENT);
        i += taken;
    }
}
}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // Each code point uses up at least one byte, so the byte count is an upper bound and push_back
    // does not reallocate.
    out.reserve(text.size());
    ForEachCodePoint(text, [&out](char32_t c) { out.push_back(c); });
    return out;
}

size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    ForEachCodePoint(text, [&count](char32_t) { ++count; });
    return count;
}

void Utf8::Append(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = REPLACEMENT;
    }
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC: the top 4 bits, then two groups of 6.
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size() * 2);
    for (char32_t c : codePoints) Append(out, c);
    return out;
}

}  // namespace engine
