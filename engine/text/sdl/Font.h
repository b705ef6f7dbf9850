#pragma once
// One font file at one point size through SDL2_ttf, laid out strictly left to right: the text
// it gets is already in display order (ArabicShaper), so HarfBuzz must not reorder it again.
// Needs no window. Code points the font has no glyph for are left out instead of drawn as boxes.

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextBitmap.h"

namespace engine {

class Font {
  public:
    // Nothing and a one-line reason in error when the file cannot be opened as a font.
    static std::unique_ptr<Font> Open(const std::string& path, int pointSize,
                                      std::string* error = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int pointSize() const { return pointSize_; }
    const std::string& path() const { return path_; }
    int Height() const;
    int LineSkip() const;

    bool HasGlyph(char32_t codePoint) const;
    // Distinct code points of the text that would show as boxes, in order of appearance.
    std::u32string MissingGlyphs(std::string_view utf8) const;
    // The text without the code points this font cannot draw (nor control characters).
    std::string Drawable(std::string_view utf8) const;

    // Width in pixels of one line of display-order text.
    int MeasureWidth(std::string_view shaped) const;
    // One line of display-order text; an empty line gives a zero-width bitmap of Height().
    // Text wider than maxWidth pixels is cut at the last character that fits.
    TextBitmap Render(std::string_view shaped, TextColor color, int maxWidth) const;

  private:
    Font(TTF_Font* font, std::string path, int pointSize);

    TTF_Font* font_;
    std::string path_;
    int pointSize_;
};

}  // namespace engine
