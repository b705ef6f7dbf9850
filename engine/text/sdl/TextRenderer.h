#pragma once
// Draws display-order text (from ArabicShaper) into RGBA bitmaps with one font file at any
// point size, and keeps what it drew: the same (text, size, colour, alignment) costs a lookup
// the second time. Lines separated by '\n' are stacked top to bottom. A code point the font
// cannot draw is left out and reported once in the log, never drawn as a box. However long the
// text, a bitmap is at most kMaxBitmapSide pixels each way: a longer line is cut at its end,
// lines below that height are left out.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/text/ArabicShaper.h"
#include "engine/text/TextCache.h"
#include "engine/text/sdl/Font.h"
#include "engine/text/sdl/FontLocator.h"

namespace engine {

class TextRenderer {
  public:
    using Bitmap = TextCache::Bitmap;

    // Far beyond any label or card; sizes and their products stay well inside an int.
    static constexpr int kMaxBitmapSide = 8192;

    // Nothing, and one error line in the log, when no usable font is found.
    static std::unique_ptr<TextRenderer> Create(
        const FontLocator::Search& search = FontLocator::SystemSearch());

    const std::string& fontPath() const { return fontPath_; }

    // Widest line, in pixels; 0 for a size the font cannot be opened at.
    float MeasureWidth(std::string_view shaped, int pointSize);
    // A measure for ArabicShaper::WrapAndShape at this size. It refers to this renderer.
    ArabicShaper::Measure MeasureAt(int pointSize);
    int LineSkip(int pointSize);

    Bitmap Render(std::string_view shaped, int pointSize, TextColor color = {},
                  TextAlign align = TextAlign::CENTER);
    // The same pixels, not kept: for a caller that keeps its own copy (a texture), so the
    // text is not held twice. A bitmap already kept is copied from the cache.
    TextBitmap Draw(std::string_view shaped, int pointSize, TextColor color = {},
                    TextAlign align = TextAlign::CENTER);

    // Distinct code points of the text the font has no glyph for.
    std::u32string MissingGlyphs(std::string_view shaped, int pointSize);
    TextCache& cache() { return cache_; }

  private:
    TextRenderer(std::string fontPath, std::unique_ptr<Font> first);
    Font* FontAt(int pointSize);
    TextBitmap Compose(std::string_view shaped, Font& font, TextColor color, TextAlign align);
    void ReportMissing(std::string_view shaped, Font& font);

    std::string fontPath_;
    std::map<int, std::unique_ptr<Font>> fonts_;
    std::set<char32_t> reportedMissing_;
    TextCache cache_;
};

}  // namespace engine
