#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using engine::Utf8;

namespace {

TEST(Utf8, RoundTripsEveryEncodingLength) {
    const std::u32string codePoints = {U'A', 0x00E9, 0x0644, 0xFEFB, 0x1F3B2, 0x10FFFF};
    const std::string encoded = Utf8::Encode(codePoints);
    EXPECT_EQ(encoded, "A\xC3\xA9\xD9\x84\xEF\xBB\xBB\xF0\x9F\x8E\xB2\xF4\x8F\xBF\xBF");
    EXPECT_EQ(Utf8::Decode(encoded), codePoints);
}

TEST(Utf8, MalformedInputBecomesOneReplacementPerBadSequence) {
    struct Case {
        const char* bytes;
        std::u32string expected;
    };
    const char32_t R = Utf8::REPLACEMENT;
    const Case cases[] = {
        {"\x80", {R}},                // stray continuation byte
        {"\xFF\xFEx", {R, R, U'x'}},  // bytes that never start a sequence
        {"\xD9", {R}},                // cut off at the end
        {"\xE4\xB8x", {R, U'x'}},     // cut off before an ASCII byte
        {"\xC0\xAF", {R, R}},         // overlong slash: C0 is never a lead
        {"\xE0\x80\xAF", {R}},        // overlong in three bytes
        {"\xED\xA0\x80", {R}},        // a surrogate
        {"\xF4\x90\x80\x80", {R}},    // above U+10FFFF
        {"\xD9\x84\x80\xD8\xA7", {0x0644, R, 0x0627}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.bytes), c.expected) << c.bytes;
        EXPECT_EQ(Utf8::Length(c.bytes), c.expected.size()) << c.bytes;  // counts as it decodes
    }
}

TEST(Utf8, EncodingInvalidCodePointsWritesReplacement) {
    EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
