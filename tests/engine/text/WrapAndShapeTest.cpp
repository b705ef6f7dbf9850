#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>

#include "engine/text/ArabicShaper.h"
#include "tests/engine/text/TextTestSupport.h"

using engine::ArabicShaper;
using Lines = std::vector<std::string>;

namespace {

// One unit per code point drawn: a lam-alef ligature counts once, as on screen.
float CodePoints(std::string_view shaped) {
    return static_cast<float>(engine::Utf8::Decode(shaped).size());
}

Lines ShapeEach(const Lines& logicalLines) {
    Lines out;
    for (const std::string& line : logicalLines) out.push_back(ArabicShaper::Shape(line));
    return out;
}

const char* const kCardText =
    "تقدم إلى مربع البداية واحصل على 200 من البنك ثم ادفع 50 رسوم الصيانة لكل مكان تملكه";

struct WrapCase {
    float width;
    Lines logicalLines;  // expected lines, top to bottom, before shaping
};

void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << "width " << c.width;
}
class CardTextWrap : public ::testing::TestWithParam<WrapCase> {};

// The first line must hold the start of the text: wrapping after reordering would put the
// end of the card on top.
TEST_P(CardTextWrap, LinesReadTopToBottomInLogicalOrder) {
    const Lines lines = ArabicShaper::WrapAndShape(kCardText, GetParam().width, CodePoints);
    EXPECT_EQ(lines, ShapeEach(GetParam().logicalLines));
}

INSTANTIATE_TEST_SUITE_P(
    WrapAndShape, CardTextWrap,
    ::testing::Values(
        WrapCase{40.0f,
                 {"تقدم إلى مربع البداية واحصل على 200 من",
                  "البنك ثم ادفع 50 رسوم الصيانة لكل مكان", "تملكه"}},
        // the third line is exactly 20 wide and still fits
        WrapCase{20.0f,
                 {"تقدم إلى مربع", "البداية واحصل على", "200 من البنك ثم ادفع",
                  "50 رسوم الصيانة لكل", "مكان تملكه"}},
        // narrower than the longest words: they overflow on their own lines, never split; a
        // number alone on its line keeps the Arabic-Indic digits of the rest of the card
        WrapCase{5.0f,
                 {"تقدم", "إلى", "مربع", "البداية", "واحصل", "على", "٢٠٠", "من", "البنك", "ثم",
                  "ادفع", "٥٠", "رسوم", "الصيانة", "لكل", "مكان", "تملكه"}}),
    [](const ::testing::TestParamInfo<WrapCase>& test) {
        return "Width" + std::to_string(static_cast<int>(test.param.width));
    });

TEST(WrapAndShape, MeasureSeesShapedLinesWithoutFillers) {
    Lines measured;
    const auto measure = [&](std::string_view shaped) {
        measured.emplace_back(shaped);
        return CodePoints(shaped);
    };
    // "لا" is one glyph wide once shaped, so "لا لا لا" fits in 5
    EXPECT_EQ(ArabicShaper::WrapAndShape("لا لا لا", 5.0f, measure), Lines{"\uFEFB \uFEFB \uFEFB"});
    EXPECT_EQ(measured, ShapeEach({"لا لا", "لا لا لا"}));
    for (const std::string& text : measured) EXPECT_EQ(text.find("\uFEFF"), std::string::npos);
}

TEST(WrapAndShape, BreaksAndBlankLinesOfTheTextAreKept) {
    EXPECT_EQ(ArabicShaper::WrapAndShape("ليس لديك\n\n  رصيد   كافي  ", 100.0f, CodePoints),
              ShapeEach({"ليس لديك", "", "رصيد   كافي"}));
    EXPECT_EQ(ArabicShaper::WrapAndShape("", 100.0f, CodePoints), Lines{""});
}

TEST(WrapAndShape, TextWithoutArabicIsWrappedButNotReordered) {
    EXPECT_EQ(ArabicShaper::WrapAndShape("Roll the dice (2 of 6)", 10.0f, CodePoints),
              (Lines{"Roll the", "dice (2 of", "6)"}));
}

TEST(WrapAndShape, DegenerateWidthsAndMeasuresDoNotBreakIt) {
    const Lines oneWordEach = ShapeEach({"ليس", "لديك"});
    EXPECT_EQ(ArabicShaper::WrapAndShape("ليس لديك", 0.0f, CodePoints), oneWordEach);
    EXPECT_EQ(ArabicShaper::WrapAndShape("ليس لديك", -3.0f, CodePoints), oneWordEach);
    EXPECT_EQ(ArabicShaper::WrapAndShape("ليس لديك", std::nanf(""), CodePoints), oneWordEach);
    // without a measure nothing is too wide
    EXPECT_EQ(ArabicShaper::WrapAndShape("ليس لديك", 1.0f, nullptr), ShapeEach({"ليس لديك"}));
}

}  // namespace

namespace {

// Words drawn from Arabic letters, marks, lam-alef, digits, brackets, Latin, joining and bidi
// marks and broken bytes, joined by single spaces.
std::string RandomText(std::mt19937& random) {
    static const char* const pieces[] = {
        "ل", "ا", "أ", "ب",      "ة",      "ى",      "ّ",     "َ",     "ْ",  "ـ", "1", "0", "(", ")",
        "[", "x", "K", "\u200C", "\u200F", "\uFEFF", "\xFF", "\xD9", ",", ".", "%", "-", "١", "\t"};
    std::uniform_int_distribution<int> wordCount(1, 8), pieceCount(1, 6);
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
    std::string text;
    for (int w = wordCount(random); w > 0; --w) {
        if (!text.empty()) text += ' ';
        for (int p = pieceCount(random); p > 0; --p) text += pieces[pick(random)];
    }
    return text;
}

std::string TrimSpaces(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

TEST(WrapAndShape, AnyMixOfPiecesShapesSafelyAndAWideLineEqualsShape) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 2000; ++round) {
        const std::string text = RandomText(random);
        const std::string shaped = ArabicShaper::Shape(text);
        if (!ArabicShaper::ContainsArabic(text)) {
            EXPECT_EQ(shaped, text);
            continue;
        }
        EXPECT_EQ(shaped.find("\uFEFF"), std::string::npos) << texttest::Hex(text);
        // with room to spare the one line is the shaped text without outer spaces (a word of
        // dropped marks leaves one); tabs also break lines, so those texts are skipped
        if (text.find('\t') == std::string::npos) {
            EXPECT_EQ(ArabicShaper::WrapAndShape(text, 1e9f, CodePoints), Lines{TrimSpaces(shaped)})
                << texttest::Hex(text);
        }
        for (const std::string& line : ArabicShaper::WrapAndShape(text, 3.0f, CodePoints)) {
            EXPECT_EQ(line.find("\uFEFF"), std::string::npos) << texttest::Hex(text);
        }
    }
}

}  // namespace
