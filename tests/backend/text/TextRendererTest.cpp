/*
 * Exercises text drawing with a real installed font: glyph coverage, colour, caching, wrapping,
 * size limits and failure to load. Text usually goes through the Arabic shaper first, then to the
 * renderer, and the tests read the resulting RGBA bitmap or compare widths. The fixture makes a
 * new renderer for each test, so the cache and the set of already reported code points start
 * empty. Log captures check that problems are reported once and not on every draw.
 */
#include "engine/text/sdl/TextRenderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/text/ArabicShaper.h"

using engine::ArabicShaper;
using engine::FontLocator;
using engine::LogCapture;
using engine::LogLevel;
using engine::TextAlign;
using engine::TextBitmap;
using engine::TextColor;
using engine::TextRenderer;

namespace {

constexpr int kSize = 24;
const char* const kCardText =
    "تقدم إلى مربع البداية واحصل على 200 من البنك ثم ادفع 50 رسوم الصيانة لكل مكان تملكه";

int Errors(const LogCapture& log) {
    int count = 0;
    for (const auto& line : log.Lines()) count += line.level == LogLevel::ERROR;
    return count;
}

// Columns [first, last] that hold any ink in rows [top, bottom); {-1, -1} when blank.
std::pair<int, int> InkColumns(const TextBitmap& bitmap, int top, int bottom) {
    // A first column of -1 means no ink so far. The loop also stops at the bitmap's height, so
    // callers may pass a bottom beyond it.
    std::pair<int, int> span{-1, -1};
    for (int y = top; y < bottom && y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.Pixel(x, y)[3] == 0) continue;
            if (span.first < 0 || x < span.first) span.first = x;
            span.second = std::max(span.second, x);
        }
    }
    return span;
}

// The installed system font, whatever AQAR_FONT says.
class SystemFont : public ::testing::Test {
  protected:
    void SetUp() override {
        FontLocator::Search search = FontLocator::SystemSearch();
        // An empty setting makes the search go through the system folders; a font named in the
        // environment could lack the glyphs these tests rely on.
        search.setting.clear();
        renderer = TextRenderer::Create(search);
        // A fatal failure in SetUp skips the test body, so the tests can use the renderer without
        // checking it.
        ASSERT_NE(renderer, nullptr) << "no DejaVu Sans or Amiri: run scripts/setup";
    }
    std::unique_ptr<TextRenderer> renderer;
};

TEST_F(SystemFont, DrawsEveryGameTextWithoutBoxes) {
    ArabicShaper::Options keepVowels;
    // Used for the last text only, so that vowel marks reach the font too instead of being dropped
    // in shaping.
    keepVowels.keepVowels = true;
    const std::string texts[] = {
        ArabicShaper::Shape("ليس لديك رصيد كافي"),
        ArabicShaper::Shape("عليك اختيار مكان واحد على الأقل"),
        ArabicShaper::Shape("للمرور من النادي ادفع رسوم التذكرة او رسوم الاشتراك"),
        ArabicShaper::Shape(kCardText),
        ArabicShaper::Shape("رصيدك 1,250 (من 2000) [OK] لا لأ لإ لآ"),
        ArabicShaper::Shape("الصّلاة إلّا عَلَيْكَ", keepVowels),
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(renderer->MissingGlyphs(text, kSize), U"") << text;
        const auto bitmap = renderer->Render(text, kSize);
        EXPECT_GT(bitmap->width, 0);
        // Compared exactly: layout code relies on the measured width being the width that is
        // drawn.
        EXPECT_EQ(static_cast<float>(bitmap->width), renderer->MeasureWidth(text, kSize));
    }
}

TEST_F(SystemFont, RendersInTheRequestedColourOnTransparency) {
    const TextColor gold{230, 180, 40, 255};
    const auto bitmap = renderer->Render(ArabicShaper::Shape("عقار"), kSize, gold);
    ASSERT_GT(bitmap->width, 0);
    ASSERT_EQ(bitmap->rgba.size(), static_cast<size_t>(bitmap->width) * bitmap->height * 4);
    int inked = 0;
    for (int y = 0; y < bitmap->height; ++y) {
        for (int x = 0; x < bitmap->width; ++x) {
            const std::uint8_t* p = bitmap->Pixel(x, y);
            if (p[3] == 0) continue;
            ++inked;
            // The alpha is replaced by 255 before comparing. Soft glyph edges must therefore carry
            // the full colour and differ in alpha alone, that is, the colour is not premultiplied.
            EXPECT_EQ((TextColor{p[0], p[1], p[2], 255}), gold) << x << "," << y;
        }
    }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(bitmap->Pixel(0, 0)[3], 0);
}

TEST_F(SystemFont, CodePointsWithoutGlyphAreLeftOutAndReportedOnce) {
    const std::string shaped = ArabicShaper::Shape("عقار");
    const std::string withMissing = shaped + "\U0010FFFD";  // private use: no font has it
    LogCapture log;
    EXPECT_EQ(renderer->MissingGlyphs(withMissing, kSize), U"\U0010FFFD");
    // Equal widths show that the missing code point takes no room; a box or a gap would make the
    // first one wider.
    EXPECT_EQ(renderer->Render(withMissing, kSize)->width, renderer->Render(shaped, kSize)->width);
    // A different string, so it is not answered from the cache, and the code point comes up again
    // in new drawing work. It must still be logged only once.
    renderer->Render("\U0010FFFD" + shaped, kSize);
    EXPECT_EQ(log.Count("U+10FFFD"), 1);
    // fillers and bidi marks in text that bypassed the shaper vanish without a word
    const int width = renderer->Render("Player 1", kSize)->width;
    EXPECT_EQ(renderer->Render("\uFEFFPlayer\u200F 1\u202C", kSize)->width, width);
    // The one line is the report for U+10FFFD above; the invisible marks added none.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SystemFont, SameTextSizeAndColourComeFromTheCache) {
    const std::string text = ArabicShaper::Shape("ليس لديك رصيد كافي");
    const auto first = renderer->Render(text, kSize, {255, 255, 255, 255});
    // This compares the returned pointers, not the pixels: equal means the very same cached
    // bitmap. Text, size and colour are all part of the key, so the two calls below get other
    // bitmaps.
    EXPECT_EQ(renderer->Render(text, kSize, {255, 255, 255, 255}), first);
    EXPECT_NE(renderer->Render(text, kSize, {0, 0, 0, 255}), first);
    EXPECT_NE(renderer->Render(text, kSize + 8, {255, 255, 255, 255}), first);
    EXPECT_GT(renderer->Render(text, kSize + 8)->width, first->width);
}

// A caller keeping its own copy (a texture) gets the same pixels and leaves the cache alone.
TEST_F(SystemFont, DrawGivesTheCachedPixelsWithoutKeepingThem) {
    const std::string text = ArabicShaper::Shape("شارع الملك");
    const TextBitmap drawn = renderer->Draw(text, kSize, {}, TextAlign::LEFT);
    // Checked before the first Render call, which does store its result. With the order swapped,
    // this could not show that Draw leaves the cache empty.
    EXPECT_EQ(renderer->cache().size(), 0u);
    const auto kept = renderer->Render(text, kSize, {}, TextAlign::LEFT);
    ASSERT_GT(drawn.width, 0);
    EXPECT_EQ(drawn.width, kept->width);
    EXPECT_EQ(drawn.height, kept->height);
    EXPECT_EQ(drawn.rgba, kept->rgba);
    // Now the entry exists. Drawing again gives equal pixels and adds no second entry.
    EXPECT_EQ(renderer->Draw(text, kSize, {}, TextAlign::LEFT).rgba, kept->rgba);
    EXPECT_EQ(renderer->cache().size(), 1u);
    EXPECT_EQ(renderer->Draw("", kSize).width, 0);
    EXPECT_EQ(renderer->Draw(text, 0).width, 0);
}

TEST_F(SystemFont, WrappedCardLinesFitAndStackFirstLineOnTop) {
    const float width = 260.0f;
    // The wrapper measures with the renderer's own widths at this size, so a line it accepts is
    // also within the limit when checked below.
    const std::vector<std::string> lines =
        ArabicShaper::WrapAndShape(kCardText, width, renderer->MeasureAt(kSize));
    ASSERT_GE(lines.size(), 3u);
    std::string block;
    for (const std::string& line : lines) {
        EXPECT_LE(renderer->MeasureWidth(line, kSize), width) << line;
        // Puts a break between lines but none before the first, so three lines give two breaks and
        // no blank row.
        block += (block.empty() ? "" : "\n") + line;
    }
    // the first line holds the start of the card: its first word is the rightmost one drawn
    EXPECT_EQ(lines.front(), ArabicShaper::Shape("تقدم إلى مربع البداية"));

    const auto bitmap = renderer->Render(block, kSize, {}, TextAlign::RIGHT);
    const int skip = renderer->LineSkip(kSize);
    // Every line but the last adds one line skip and the last adds its own height: with three
    // lines, two skips plus one line's bitmap.
    EXPECT_EQ(bitmap->height, skip * static_cast<int>(lines.size() - 1) +
                                  renderer->Render(lines.back(), kSize)->height);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int lineWidth = renderer->Render(lines[i], kSize)->width;
        const auto ink =
            InkColumns(*bitmap, skip * static_cast<int>(i) + 2, skip * static_cast<int>(i + 1) - 2);
        // right-aligned: each band ends at the right edge and is as wide as its own line
        EXPECT_GE(ink.second, bitmap->width - 3) << "line " << i;
        // Ink may start a little inside or outside a line's measured width, hence the tolerance of
        // 3 pixels.
        EXPECT_NEAR(ink.first, bitmap->width - lineWidth, 3) << "line " << i;
    }
}

TEST_F(SystemFont, BadRequestsGiveEmptyBitmapsNotCrashes) {
    EXPECT_EQ(renderer->Render("", kSize)->width, 0);
    // Breaks alone hold nothing to draw, so this counts as empty instead of giving a tall blank
    // bitmap.
    EXPECT_EQ(renderer->Render("\n\n", kSize)->width, 0);
    EXPECT_EQ(renderer->Render("abc", 0)->width, 0);
    EXPECT_EQ(renderer->Render("abc", -5)->width, 0);
    // A size far too large is refused like zero or a negative one, not reduced to a usable size.
    EXPECT_EQ(renderer->Render("abc", 100000)->width, 0);
    EXPECT_EQ(renderer->MeasureWidth("abc", 0), 0.0f);
    EXPECT_GT(renderer->Render("\xFF\xFE", kSize)->width, 0);  // drawn as U+FFFD, not dropped
}

// A 6,000-letter line drew a bitmap 186,005 pixels wide at 64 px; however long or tall the
// text, the bitmap stays within the bound, cut at its end, its start still drawn.
TEST_F(SystemFont, AnyTextStaysWithinTheBitmapBound) {
    constexpr int kMax = TextRenderer::kMaxBitmapSide;
    std::string letters;
    for (int i = 0; i < 6000; ++i) letters += "ب";
    // Shaping comes first, so the cut is tested on the string in the order in which it is drawn.
    const std::string line = ArabicShaper::Shape(letters);
    const auto wide = renderer->Render(line, 64);
    // Measuring is not bounded: it reports the full width of the line, while the bitmap below is
    // cut.
    EXPECT_GT(renderer->MeasureWidth(line, 64), 100000.0f);
    // The cut must come close to the bound. The 200 pixels leave room for a last letter that no
    // longer fits.
    EXPECT_GT(wide->width, kMax - 200);
    EXPECT_LE(wide->width, kMax);
    // The start of the long line must match that of a short piece of it. The piece is cut by
    // bytes, but only its leftmost ink is compared, so its far end does not matter. Rows beyond
    // its height are skipped, so 80 is just a generous limit.
    EXPECT_EQ(InkColumns(*wide, 0, wide->height).first,
              InkColumns(*renderer->Render(line.substr(0, 400), 64), 0, 80).first);

    std::string lines;
    // The same bound in the other direction: many short lines make the bitmap tall instead of
    // wide.
    for (int i = 0; i < 20000; ++i) lines += "ab\n";
    const auto tall = renderer->Render(lines, 64);
    EXPECT_GT(tall->height, kMax - 200);
    EXPECT_LE(tall->height, kMax);
    // The buffer has to match the height after the cut, or readers that compute offsets from width
    // and height would go wrong.
    EXPECT_EQ(tall->rgba.size(), static_cast<size_t>(tall->width) * tall->height * 4);
}

TEST_F(SystemFont, NamedFontWithoutArabicIsWarnedAboutOnceAndStillDrawsLatin) {
    // DejaVu Serif ships beside DejaVu Sans and has no Arabic letters
    const auto serif =
        std::filesystem::path(renderer->fontPath()).parent_path() / "DejaVuSerif.ttf";
    if (!std::filesystem::exists(serif)) GTEST_SKIP() << "no " << serif;
    LogCapture log;
    // No roots are given, so only the named file can be used and no font with Arabic letters can
    // step in.
    const auto latinOnly = TextRenderer::Create({serif.string(), {}});
    ASSERT_NE(latinOnly, nullptr);
    EXPECT_EQ(log.Count("cannot draw Arabic"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_GT(latinOnly->Render("Player 1", kSize)->width, 0);
    // Every letter is missing from this font and gets left out, so nothing remains and the width
    // is 0.
    EXPECT_EQ(latinOnly->Render(ArabicShaper::Shape("عقار"), kSize)->width, 0);
}

TEST(TextRenderer, MissingOrBrokenFontIsOneErrorLineAndNoRenderer) {
    const std::filesystem::path notAFont =
        std::filesystem::temp_directory_path() /
        ("aqar-not-a-font-" + std::to_string(::getpid()) + ".ttf");
    // The temporary stream closes at the end of this statement, so the contents are on disk before
    // the font is opened.
    std::ofstream(notAFont) << "plain text";
    // Three ways to fail: a named file that is absent, roots without any font, and a file that
    // exists but cannot be read as a font.
    const FontLocator::Search cases[] = {
        {"/no/such/font.ttf", {}},
        {"", {"/no/such/folder"}},
        {notAFont.string(), {}},
    };
    for (const FontLocator::Search& search : cases) {
        LogCapture log;
        EXPECT_EQ(TextRenderer::Create(search), nullptr) << search.setting;
        EXPECT_EQ(Errors(log), 1) << search.setting;
        // Together with the error count this rules out extra warnings or notes beside the one
        // error.
        EXPECT_EQ(log.Lines().size(), 1u) << search.setting;
    }
    std::filesystem::remove(notAFont);
}

}  // namespace
