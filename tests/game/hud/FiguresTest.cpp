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

// Games forked from one start hand the texts they shaped to the process that forks the next.
TEST(ShapedTexts, WhatAGameShapedIsHandedOnAndTakenIn) {
    FixArabicText::MarkShaped();
    const std::string shaped = FixArabicText::Shape("حديقة الليمون");
    const std::string exported = FixArabicText::ExportShaped();
    EXPECT_NE(exported.find(shaped), std::string::npos);
    FixArabicText::MarkShaped();
    FixArabicText::Shape("حديقة الليمون");  // shaped before the mark: nothing new
    EXPECT_EQ(FixArabicText::ExportShaped(), "");

    // A text taken in is what Shape answers from then on; "s" keys the way of shaping.
    for (const char* broken : {"12", "4 7\nsab", "x 7\nsabcdLEARNED", "4 99\nsabcdLEARNED"})
        FixArabicText::ImportShaped(broken);
    EXPECT_EQ(FixArabicText::Shape("abcd"), "abcd") << "nothing broken was taken in";
    FixArabicText::ImportShaped("4 7\nsabcLEARNED");
    EXPECT_EQ(FixArabicText::Shape("abc"), "LEARNED");
}

}  // namespace
