/*
 * Turns display-order text into bitmaps, opening the one font file again for each point size asked
 * for. Render goes through the cache and composes on a miss, while Draw only looks in the cache
 * and composes without storing. Compose draws each line by itself and stacks the results in one
 * transparent block. Glyph gaps are logged on the way, with reportedMissing_ remembering what was
 * already said. An unusable size gives empty or zero results, not an error.
 */
#include "engine/text/sdl/TextRenderer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Size at which Create opens the font to check it. That instance stays in the size map and serves
// later requests for 16.
constexpr int kProbeSize = 16;
constexpr int kLargestSize = 512;  // beyond this a request is a mistake, not a label

// The views point into the text passed in, so it must outlive them. The result has at least one
// element: "" gives one empty line and "a\n" gives "a" and an empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::string CodePointList(const std::u32string& codePoints) {
    std::string out;
    for (char32_t c : codePoints) {
        char buffer[16];
        // Gives "U+0644 U+FEFB" for those two code points. Even a full 32-bit value needs only 12
        // bytes with separator and terminator, so the buffer is large enough.
        std::snprintf(buffer, sizeof buffer, "%sU+%04X", out.empty() ? "" : " ",
                      static_cast<unsigned>(c));
        out += buffer;
    }
    return out;
}

// Lays a line into the block; where lines overlap the more opaque pixel wins.
void Blit(const TextBitmap& line, int left, int top, TextBitmap& block) {
    for (int y = 0; y < line.height; ++y) {
        const int row = top + y;
        if (row < 0 || row >= block.height) continue;
        for (int x = 0; x < line.width && left + x < block.width; ++x) {
            const std::uint8_t* source = line.Pixel(x, y);
            std::uint8_t* target =
                block.rgba.data() + (static_cast<size_t>(row) * block.width + left + x) * 4;
            // The block starts with alpha 0, so fully transparent source pixels are skipped. On
            // equal alpha the earlier line stays. This matters when the line skip is smaller than
            // the bitmap height, because the bottom rows of one line then share space with the top
            // of the next.
            if (source[3] > target[3]) std::copy(source, source + 4, target);
        }
    }
}

}  // namespace

std::unique_ptr<TextRenderer> TextRenderer::Create(const FontLocator::Search& search) {
    std::string error;
    const std::optional<std::string> path = FontLocator::Find(search, &error);
    // Either step fills the same error string, so the single log line below covers both a font not
    // found and one that does not open.
    std::unique_ptr<Font> font = path ? Font::Open(*path, kProbeSize, &error) : nullptr;
    if (!font) {
        Log::Error(error);
        return nullptr;
    }
    // A font the user named may lack Arabic; say so once instead of showing empty labels.
    const std::u32string missing =
        font->MissingGlyphs(ArabicShaper::Shape("ليس لديك رصيد كافي لا ١٢٣"));
    if (!missing.empty()) {
        Log::Warning("Font " + *path + " cannot draw Arabic (" + CodePointList(missing) +
                     "); those letters will be left out");
    }
    std::unique_ptr<TextRenderer> renderer(new TextRenderer(*path, std::move(font)));
    // Seeds the set with the letters just warned about, so the first label that uses them does not
    // log them again.
    renderer->reportedMissing_.insert(missing.begin(), missing.end());
    return renderer;
}

TextRenderer::TextRenderer(std::string fontPath, std::unique_ptr<Font> first)
    : fontPath_(std::move(fontPath)) {
    // std::move is only a cast here: pointSize() has already been read when emplace takes over the
    // pointer.
    fonts_.emplace(first->pointSize(), std::move(first));
}

Font* TextRenderer::FontAt(int pointSize) {
    if (pointSize <= 0 || pointSize > kLargestSize) return nullptr;
    auto found = fonts_.find(pointSize);
    if (found != fonts_.end()) return found->second.get();
    std::unique_ptr<Font> font = Font::Open(fontPath_, pointSize);
    // The map owns the font and entries are not removed, so the raw pointer stays valid as long as
    // the renderer. A size that fails to open is not remembered and is tried again on the next
    // call.
    Font* raw = font.get();
    if (font) fonts_.emplace(pointSize, std::move(font));
    return raw;
}

float TextRenderer::MeasureWidth(std::string_view shaped, int pointSize) {
    Font* font = FontAt(pointSize);
    if (!font) return 0.0f;
    int widest = 0;
    for (std::string_view line : SplitLines(shaped)) {
        widest = std::max(widest, font->MeasureWidth(line));
    }
    return static_cast<float>(widest);
}

ArabicShaper::Measure TextRenderer::MeasureAt(int pointSize) {
    return [this, pointSize](std::string_view shaped) { return MeasureWidth(shaped, pointSize); };
}

int TextRenderer::LineSkip(int pointSize) {
    Font* font = FontAt(pointSize);
    return font ? font->LineSkip() : 0;
}

std::u32string TextRenderer::MissingGlyphs(std::string_view shaped, int pointSize) {
    Font* font = FontAt(pointSize);
    return font ? font->MissingGlyphs(shaped) : std::u32string{};
}

TextRenderer::Bitmap TextRenderer::Render(std::string_view shaped, int pointSize, TextColor color,
                                          TextAlign align) {
    Font* font = FontAt(pointSize);
    // Returned without touching the cache, so a size that could not be opened leaves no empty
    // bitmap behind under its key.
    if (!font) return std::make_shared<const TextBitmap>();
    const TextCache::Key key{std::string(shaped), pointSize, color, align};
    // The lambda runs only on a miss and before GetOrRender returns, so capturing the arguments by
    // reference is fine and a cached text skips the glyph check.
    return cache_.GetOrRender(key, [&] {
        ReportMissing(shaped, *font);
        return Compose(shaped, *font, color, align);
    });
}

TextBitmap TextRenderer::Draw(std::string_view shaped, int pointSize, TextColor color,
                              TextAlign align) {
    Font* font = FontAt(pointSize);
    if (!font) return {};
    if (Bitmap kept = cache_.Find({std::string(shaped), pointSize, color, align})) return *kept;
    ReportMissing(shaped, *font);
    return Compose(shaped, *font, color, align);
}

TextBitmap TextRenderer::Compose(std::string_view shaped, Font& font, TextColor color,
                                 TextAlign align) {
    std::vector<std::string_view> lines = SplitLines(shaped);
    if (lines.size() == 1) return font.Render(lines[0], color, kMaxBitmapSide);
    // At least 1, since it is the divisor below and the step between lines.
    const int skip = std::max(1, font.LineSkip());
    // Counts the lines whose stacked height stays within the limit. With height 20 and skip 24,
    // (8192 - 20) / 24 + 1 is 341 lines, and the block is 340 * 24 + 20 = 8180 pixels high. At
    // least one line is kept.
    const size_t fit =
        static_cast<size_t>(std::max(1, (kMaxBitmapSide - font.Height()) / skip + 1));
    if (lines.size() > fit) lines.resize(fit);
    std::vector<TextBitmap> rendered;
    TextBitmap block;
    for (std::string_view line : lines) {
        rendered.push_back(font.Render(line, color, kMaxBitmapSide));
        block.width = std::max(block.width, rendered.back().width);
    }
    // The last line adds its full height, not just the skip, so its lower rows are not clipped.
    // back() is valid because there is at least one line, and an empty line still has the font's
    // height.
    block.height = skip * static_cast<int>(lines.size() - 1) + rendered.back().height;
    block.rgba.assign(static_cast<size_t>(block.width) * block.height * 4, 0);
    for (size_t i = 0; i < rendered.size(); ++i) {
        const int spare = block.width - rendered[i].width;
        // A 61 pixel line in a 100 pixel block has 39 to spare: it starts at 0, 39 or, centred,
        // 19, the odd pixel going to the right.
        const int left = align == TextAlign::LEFT    ? 0
                         : align == TextAlign::RIGHT ? spare
                                                     : spare / 2;
        Blit(rendered[i], left, skip * static_cast<int>(i), block);
    }
    return block;
}

void TextRenderer::ReportMissing(std::string_view shaped, Font& font) {
    std::u32string fresh;
    for (char32_t c : font.MissingGlyphs(shaped)) {
        // insert reports whether the code point is new to this renderer, at whatever size it was
        // first missed.
        if (reportedMissing_.insert(c).second) fresh.push_back(c);
    }
    if (fresh.empty()) return;
    Log::Warning("Font " + fontPath_ + " has no glyph for " + CodePointList(fresh) +
                 "; left out of \"" + std::string(shaped) + "\"");
}

}  // namespace engine
