// Figures a person reads come in Arabic-Indic digits, with or without Arabic words beside them.

#include <gtest/gtest.h>

#include <string>

#include "engine/text/ArabicShaper.h"
#include "game/ui/FixArabicText.h"

namespace {

using aqar::FixArabicText;

TEST(Figures, BareNumbersTurnIntoArabicIndicDigits) {
    EXPECT_EQ(FixArabicText::Number(1200), "١٢٠٠");
    EXPECT_EQ(FixArabicText::Number(0), "٠");
    EXPECT_EQ(FixArabicText::Number(-35), "-٣٥") << "the sign stays where it was";
    EXPECT_EQ(FixArabicText::Number(9876543210LL), "٩٨٧٦٥٤٣٢١٠");
    EXPECT_EQ(FixArabicText::Digits("+20"), "+٢٠");
    EXPECT_EQ(FixArabicText::Digits("12.5"), "١٢.٥");
    EXPECT_EQ(FixArabicText::Digits(""), "");
}

TEST(Figures, OnlyLatinDigitsChangeAndTwiceIsOnce) {
    const std::string mixed = "Sold! ٣ عقار 7";
    EXPECT_EQ(FixArabicText::Digits(mixed), "Sold! ٣ عقار ٧");
    EXPECT_EQ(FixArabicText::Digits(FixArabicText::Digits(mixed)), FixArabicText::Digits(mixed));
    // Bytes of other letters are never taken for digits, malformed ones included.
    const std::string odd = "\xD9\xA0\xFF\x30";
    EXPECT_EQ(FixArabicText::Digits(odd), "\xD9\xA0\xFF\xD9\xA0");
}

TEST(Figures, AgreeWithWhatTheShaperShowsBesideArabic) {
    // A figure on its own reads the same as the figure inside an Arabic caption.
    const std::string shaped = engine::ArabicShaper::Shape("السعر 240");
    EXPECT_NE(shaped.find(FixArabicText::Number(240)), std::string::npos) << shaped;
    // And a converted figure survives the shaper, which passes text without letters through.
    EXPECT_EQ(engine::ArabicShaper::Shape(FixArabicText::Number(240)), FixArabicText::Number(240));
}

}  // namespace
