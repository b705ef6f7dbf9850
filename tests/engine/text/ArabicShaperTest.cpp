#include "engine/text/ArabicShaper.h"

#include <gtest/gtest.h>

#include "tests/engine/text/TextTestSupport.h"

using engine::ArabicShaper;
using texttest::Hex;
using texttest::Words;

namespace {

struct Expected {
    const char* name;
    const char* logical;
    std::string display;  // hex code points, left to right
};

void PrintTo(const Expected& c, std::ostream* out) {
    *out << c.name;
}
class GameTexts : public ::testing::TestWithParam<Expected> {};

TEST_P(GameTexts, ShapeToExactDisplayCodePoints) {
    EXPECT_EQ(Hex(ArabicShaper::Shape(GetParam().logical)), GetParam().display);
}

// Every form below is worked out by hand from the joining rules: a letter takes its initial,
// medial or final form by its neighbours, and alef, dal, reh, waw and teh marbuta never join
// the letter after them. Words come last word first, each word's letters reversed.
INSTANTIATE_TEST_SUITE_P(
    ArabicShaper, GameTexts,
    ::testing::Values(
        Expected{"NotEnoughBalance", "ليس لديك رصيد كافي",
                 Words({"FEF2 FED3 FE8E FEDB", "FEAA FEF4 FEBB FEAD", "FEDA FEF3 FEAA FEDF",
                        "FEB2 FEF4 FEDF"})},
        Expected{
            "ChooseAtLeastOnePlace", "عليك اختيار مكان واحد على الأقل",
            // the lam of "الأقل" and its hamza alef become one isolated ligature (FEF7)
            Words({"FEDE FED7 FEF7 FE8D", "FEF0 FEE0 FECB", "FEAA FEA3 FE8D FEED",
                   "FEE5 FE8E FEDC FEE3", "FEAD FE8E FEF4 FE98 FEA7 FE8D", "FEDA FEF4 FEE0 FECB"})},
        Expected{"ClubWithMembership", "للمرور من النادي ادفع رسوم التذكرة او رسوم الاشتراك",
                 Words({"FED9 FE8D FEAE FE98 FEB7 FEFB FE8D", "FEE1 FEEE FEB3 FEAD", "FEED FE8D",
                        "FE93 FEAE FEDB FEAC FE98 FEDF FE8D", "FEE1 FEEE FEB3 FEAD",
                        "FECA FED3 FEA9 FE8D", "FEF1 FEA9 FE8E FEE8 FEDF FE8D", "FEE6 FEE3",
                        "FEAD FEED FEAE FEE4 FEE0 FEDF"})},
        Expected{"ClubPassOnly", "للمرور من النادي ادفع رسوم التذكرة",
                 Words({"FE93 FEAE FEDB FEAC FE98 FEDF FE8D", "FEE1 FEEE FEB3 FEAD",
                        "FECA FED3 FEA9 FE8D", "FEF1 FEA9 FE8E FEE8 FEDF FE8D", "FEE6 FEE3",
                        "FEAD FEED FEAE FEE4 FEE0 FEDF"})},
        // lam-alef alone, and after a letter that joins it (final ligature FEFC)
        Expected{"LamAlefIsolated", "لا", "FEFB"},
        Expected{"LamAlefFinal", "سلام", "FEE1 FEFC FEB3"},
        // numbers keep their reading order and become Arabic-Indic; brackets are mirrored so
        // they still open towards the text they enclose
        Expected{"DigitsAndBrackets", "رصيدك 1,250 (من 2000)",
                 "0028 0662 0660 0660 0660 0020 FEE6 FEE3 0029 0020 0661 002C 0662 0665 0660 "
                 "0020 FED9 FEAA FEF4 FEBB FEAD"},
        Expected{"NumberAfterWord", "ادفع 1200", "0661 0662 0660 0660 0020 FECA FED3 FEA9 FE8D"},
        // Latin words keep their own order inside the right-to-left line
        Expected{"LatinInside", "اضغط Play again للمتابعة",
                 Words({"FE94 FECC FE91 FE8E FE98 FEE4 FEE0 FEDF", "0050 006C 0061 0079",
                        "0061 0067 0061 0069 006E", "FEC2 FED0 FEBF FE8D"})},
        // vowel marks are dropped by default; the shadda on sad must not cut it off from the
        // lam-alef after it, which stays a final ligature (FEFC)
        Expected{"VowelsDropped", "عَلَيْكَ", "FEDA FEF4 FEE0 FECB"},
        Expected{"ShaddaBeforeLamAlef", "الصّلاة", "FE93 FEFC FEBC FEDF FE8D"}),
    [](const ::testing::TestParamInfo<Expected>& test) { return std::string(test.param.name); });

TEST(ArabicShaper, KeptVowelsPrecedeTheirLetterAndKeepTheJoining) {
    ArabicShaper::Options keep;
    keep.keepVowels = true;
    // drawn left to right, a zero-width mark lands on the glyph after it, so each mark comes
    // just before its letter in display order
    EXPECT_EQ(Hex(ArabicShaper::Shape("الصّلاة", keep)), "FE93 FEFC 0651 FEBC FEDF FE8D");
    EXPECT_EQ(Hex(ArabicShaper::Shape("عَلَيْكَ", keep)), "064E FEDA 0652 FEF4 064E FEE0 064E FECB");
    // a shadda written between lam and alef still lets them form the ligature, on top of it
    EXPECT_EQ(Hex(ArabicShaper::Shape("إلّا", keep)), "0651 FEFB FE87");
    EXPECT_EQ(Hex(ArabicShaper::Shape("إلّا")), "FEFB FE87");
}

TEST(ArabicShaper, OptionsChangeDigitsAndBaseDirection) {
    ArabicShaper::Options latinDigits;
    latinDigits.arabicIndicDigits = false;
    EXPECT_EQ(Hex(ArabicShaper::Shape("ادفع 1200", latinDigits)),
              "0031 0032 0030 0030 0020 FECA FED3 FEA9 FE8D");

    ArabicShaper::Options leftToRight;
    leftToRight.rtlBase = false;
    EXPECT_EQ(Hex(ArabicShaper::Shape("اضغط OK", leftToRight)),
              "FEC2 FED0 FEBF FE8D 0020 004F 004B");
    EXPECT_EQ(Hex(ArabicShaper::Shape("اضغط OK")), "004F 004B 0020 FEC2 FED0 FEBF FE8D");
}

TEST(ArabicShaper, TextWithoutArabicComesBackUnchanged) {
    // digits too: Latin digits stay Latin, Arabic-Indic stay Arabic-Indic, malformed bytes stay
    const char* const texts[] = {"",     "   ",       "1200",       "Player 1 (50)", "a\nb\r\n",
                                 "١٢٠٠", "[x] < {y}", "e\xCC\x81t", "\xFF\xFE bad"};
    for (const char* text : texts) {
        EXPECT_FALSE(ArabicShaper::ContainsArabic(text)) << Hex(text);
        EXPECT_EQ(ArabicShaper::Shape(text), text) << Hex(text);
    }
    EXPECT_TRUE(ArabicShaper::ContainsArabic("x ب"));
}

TEST(ArabicShaper, NeverEmitsFillersOrBidiControls) {
    // lam-alef fillers, a zero-width non-joiner and bidi marks must not reach the font
    const std::string shaped =
        ArabicShaper::Shape("\u200Fلا \u202Bالأرض\u202C \u200Cكلا\uFEFF \u2067لآ\u2069");
    for (char32_t c : engine::Utf8::Decode(shaped)) {
        EXPECT_FALSE(c == 0xFEFF || c == 0x200C || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                     (c >= 0x2066 && c <= 0x2069))
            << Hex(shaped);
    }
}

TEST(ArabicShaper, ParagraphsKeepTheirOrderAndAreShapedOnTheirOwn) {
    // each paragraph reads right to left, but the first one stays on top
    EXPECT_EQ(
        ArabicShaper::Shape("ليس لديك\nرصيد\r\n\nScore: 5"),
        ArabicShaper::Shape("ليس لديك") + "\n" + ArabicShaper::Shape("رصيد") + "\n\nScore: 5");
}

TEST(ArabicShaper, MalformedUtf8InArabicTextBecomesReplacementCharacters) {
    EXPECT_EQ(Hex(ArabicShaper::Shape("لا \xFF\xD8")), "FFFD FFFD 0020 FEFB");
}

}  // namespace
