#pragma once
// Textures for sprites (one per picture, uploaded again when the library replaces it) and for
// text (one per distinct string, size, weight and alignment, drawn white and tinted when
// used). Text textures not used lately are freed once they pass a memory budget; nothing is
// created for a string already drawn.

#include <epoxy/gl.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextBitmap.h"

namespace engine {

// Sharpens textures seen at a slant (labels lying on the board) where the driver can; a no-op
// elsewhere. Call with the texture bound.
void ApplyAnisotropy();

class TextRenderer;

// width and height: the size in pixels the picture was drawn at. A text texture larger than
// the driver allows holds fewer texels than that, scaled down.
struct GlTexture {
    GLuint id = 0;
    int width = 0, height = 0;
};

class GlTextureCache {
  public:
    struct TextKey {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        TextAlign align = TextAlign::CENTER;
        bool operator==(const TextKey&) const = default;
    };
    struct KeyHash {
        size_t operator()(const TextKey& k) const;
    };

    // text may be null: strings are then not drawn.
    explicit GlTextureCache(TextRenderer* text, size_t textByteBudget = 48u << 20);
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    const GlTexture& White() const { return white_; }
    // Null for a name the library does not know (reported once).
    const GlTexture* Sprite(std::string_view name);
    // Null without a font, or for text that draws nothing.
    const GlTexture* Text(const TextKey& key);
    // The white picture of a string as Text would upload it (bold strokes widened); empty
    // without a font or for text that draws nothing.
    TextBitmap DrawText(const TextKey& key) const;
    // The bitmap scaled down, proportions kept, to at most maxSide texels each way; unchanged
    // when it already fits.
    static TextBitmap FitWithin(const TextBitmap& bitmap, int maxSide);
    // Frees text textures beyond the budget, least recently used first.
    void EndFrame();

    TextRenderer* textRenderer() const { return text_; }
    long textTexturesCreated() const { return textCreated_; }
    size_t textTextureCount() const { return texts_.size(); }

  private:
    struct SpriteEntry {
        SpriteLibrary::Picture picture;
        GlTexture texture;
    };
    struct TextEntry {
        TextKey key;
        GlTexture texture;
        size_t bytes = 0;
    };

    TextRenderer* text_;
    size_t textByteBudget_;
    size_t textBytes_ = 0;
    long textCreated_ = 0;
    GlTexture white_;
    std::unordered_map<std::string, SpriteEntry> sprites_;
    std::unordered_set<std::string> unknown_;
    std::list<TextEntry> texts_;  // most recently used first
    std::unordered_map<TextKey, std::list<TextEntry>::iterator, KeyHash> textIndex_;
};

}  // namespace engine
