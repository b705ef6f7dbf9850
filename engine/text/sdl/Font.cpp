/*
 * Opens a font through SDL2_ttf and measures or draws single lines with it. Both measuring and
 * drawing first pass the text through Drawable, so widths match the pixels as long as the line is
 * not cut. Render then trims to the width limit, lets SDL2_ttf blend the glyphs, converts the
 * surface to RGBA32 and copies it into a TextBitmap. Failures while drawing end in a zero-width
 * bitmap of the font's height instead of an error.
 */
#include "engine/text/sdl/Font.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/text/ShapedParagraph.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Covers the C0 controls, DEL and the C1 controls. U+0000 is among them, so text that went through
// Drawable has no inner terminator to cut c_str() short.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

TextBitmap CopyPixels(SDL_Surface* rgba) {
    TextBitmap bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    bitmap.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    // Copied row by row because the surface's pitch may be larger than width * 4, while TextBitmap
    // rows are packed without padding.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(bitmap.rgba.data() + y * rowBytes,
                    source + static_cast<size_t>(y) * rgba->pitch, rowBytes);
    }
    return bitmap;
}

// The longest start of the text that is at most maxWidth pixels wide.
std::string FittingPrefix(TTF_Font* font, const std::string& text, int maxWidth) {
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0 || width <= maxWidth) return text;
    int extent = 0, count = 0;
    if (TTF_MeasureUTF8(font, text.c_str(), maxWidth, &extent, &count) != 0) return {};
    // count is in characters; find where the count-th one ends.
    size_t end = 0;
    // Counts lead bytes and stops on the one after the last character that fits. With count 1 and
    // the bytes C3 A9 61, the loop passes C3 and A9 and breaks at 61, so end is 2 and no character
    // is split. A count of 0 gives an empty string.
    for (int seen = 0; end < text.size(); ++end) {
        if ((static_cast<std::uint8_t>(text[end]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return text.substr(0, end);
}

}  // namespace

std::unique_ptr<Font> Font::Open(const std::string& path, int pointSize, std::string* error) {
    const auto fail = [&](const std::string& reason) {
        if (error) *error = "Cannot open font " + path + ": " + reason;
        return nullptr;
    };
    if (pointSize <= 0) return fail("point size " + std::to_string(pointSize));
    // SDL2_ttf counts its initialisations, so each Font holds one of its own, given back in the
    // destructor or on the failure path below.
    if (TTF_Init() != 0) return fail(TTF_GetError());
    TTF_Font* font = TTF_OpenFont(path.c_str(), pointSize);
    if (!font) {
        // Copied before TTF_Quit, so that the shutdown cannot disturb the error text.
        const std::string reason = TTF_GetError();
        TTF_Quit();
        return fail(reason);
    }
    // The direction is a per-font setting in SDL2_ttf; pin it so nothing global can flip it.
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    return std::unique_ptr<Font>(new Font(font, path, pointSize));
}

Font::Font(TTF_Font* font, std::string path, int pointSize)
    : font_(font), path_(std::move(path)), pointSize_(pointSize) {}

Font::~Font() {
    // The font has to be closed while the library is still initialised, so TTF_Quit comes second.
    TTF_CloseFont(font_);
    TTF_Quit();
}

int Font::Height() const {
    return TTF_FontHeight(font_);
}
int Font::LineSkip() const {
    return TTF_FontLineSkip(font_);
}

bool Font::HasGlyph(char32_t codePoint) const {
    return TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codePoint)) != 0;
}

std::u32string Font::MissingGlyphs(std::string_view utf8) const {
    std::u32string missing;
    for (char32_t c : Utf8::Decode(utf8)) {
        if (IsControl(c) || HasGlyph(c)) continue;
        // A linear search is enough to drop duplicates here and keeps the order of first
        // appearance.
        if (missing.find(c) == std::u32string::npos) missing.push_back(c);
    }
    return missing;
}

std::string Font::Drawable(std::string_view utf8) const {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : Utf8::Decode(utf8)) {
        if (!IsControl(c) && HasGlyph(c)) Utf8::Append(out, c);
    }
    return out;
}

int Font::MeasureWidth(std::string_view shaped) const {
    const std::string text = Drawable(shaped);
    int width = 0;
    int height = 0;
    // Empty text and a failed measurement both count as width 0, so callers cannot tell them
    // apart.
    if (text.empty() || TTF_SizeUTF8(font_, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

TextBitmap Font::Render(std::string_view shaped, TextColor color, int maxWidth) const {
    TextBitmap empty;
    empty.height = std::max(0, Height());
    std::string text = Drawable(shaped);
    if (text.empty()) return empty;
    // Trimmed before rendering, so SDL2_ttf is not asked for a surface as wide as the whole text.
    // The result can be empty when not even the first character fits.
    text = FittingPrefix(font_, text, maxWidth);
    if (text.empty()) return empty;
    Surface rendered(
        TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a}));
    if (!rendered) return empty;
    Surface rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return empty;
    return CopyPixels(rgba.get());
}

}  // namespace engine
