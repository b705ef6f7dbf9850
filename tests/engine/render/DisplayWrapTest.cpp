#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DisplayWrap.h"
#include "engine/text/Utf8.h"

using engine::DisplayWrap;

namespace {
// One unit per code point.
float Count(std::string_view s) {
    return static_cast<float>(engine::Utf8::Decode(s).size());
}
using Lines = std::vector<std::string>;
}  // namespace

TEST(DisplayWrap, RightToLeftTextTakesItsFirstLineFromTheRight) {
    // Display order of the words alef, beh, jeem, dal: the first word sits at the right end.
    const std::string shaped = "ﺩ ﺝ ﺏ ﺍ";
    ASSERT_TRUE(DisplayWrap::IsRightToLeft(shaped));
    EXPECT_EQ(DisplayWrap::Lines(shaped, 3, Count), (Lines{"ﺏ ﺍ", "ﺩ ﺝ"}));
    EXPECT_EQ(DisplayWrap::Lines(shaped, 5, Count), (Lines{"ﺝ ﺏ ﺍ", "ﺩ"}));
    // A price keeps its digits in reading order on its line.
    EXPECT_EQ(DisplayWrap::Lines("٢٠٠ ﺏ ﺍ", 3, Count), (Lines{"ﺏ ﺍ", "٢٠٠"}));
}

TEST(DisplayWrap, LinesBreakAtSpacesParagraphsAndOverlongWords) {
    struct Case {
        std::string text;
        float width;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"a b c d", 3, {"a b", "c d"}},
        {"a b c d", 7, {"a b c d"}},
        {"fits", 4, {"fits"}},
        {"one enormous word", 4, {"one", "enormous", "word"}},
        {"a b\n\nc", 10, {"a b", "", "c"}},
        {"ab cd\nef gh", 3, {"ab", "cd", "ef", "gh"}},
        {"", 3, {""}},
        {"a b", 0, {"a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisplayWrap::Lines(c.text, c.width, Count), c.lines)
            << c.text << " / " << c.width;
    EXPECT_FALSE(DisplayWrap::IsRightToLeft("abc 123"));
}
