#include "engine/render/gl/GlTextureCache.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/sdl/TextRenderer.h"

namespace engine {
namespace {
// Premultiplies and uploads with mipmaps, so pictures stay smooth when drawn small.
GlTexture Upload(int width, int height, const std::uint8_t* rgba) {
    std::vector<std::uint8_t> pixels(rgba, rgba + static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        for (size_t c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * a + 127) / 255);
    }
    GlTexture t{0, width, height};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

void Free(GlTexture& t) {
    if (t.id) glDeleteTextures(1, &t.id);
    t = {};
}

// A heavier weight from a regular one: each pixel takes the strongest alpha of the few
// pixels to its left, which widens every stroke.
TextBitmap Embolden(const TextBitmap& in, int spread) {
    TextBitmap out;
    out.width = in.width + spread;
    out.height = in.height;
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::uint8_t* p = out.rgba.data() + (static_cast<size_t>(y) * out.width + x) * 4;
            p[0] = p[1] = p[2] = 255;
            for (int k = 0; k <= spread; ++k) {
                const int sx = x - k;
                if (sx >= 0 && sx < in.width) p[3] = std::max(p[3], in.Pixel(sx, y)[3]);
            }
        }
    }
    return out;
}
}  // namespace

size_t GlTextureCache::KeyHash::operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>()(k.text);
    h ^= static_cast<size_t>(k.pixelSize) * 0x9E3779B97F4A7C15ull;
    h ^= (k.bold ? 0x51ED27ull : 0) + static_cast<size_t>(k.align) * 0x2545F491ull;
    return h;
}

GlTextureCache::GlTextureCache(TextRenderer* text, size_t textByteBudget)
    : text_(text), textByteBudget_(textByteBudget) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, white);
}

GlTextureCache::~GlTextureCache() {
    Free(white_);
    for (auto& [name, entry] : sprites_) Free(entry.texture);
    for (TextEntry& entry : texts_) Free(entry.texture);
}

const GlTexture* GlTextureCache::Sprite(std::string_view name) {
    SpriteLibrary::Picture picture = SpriteLibrary::Find(name);
    if (!picture) {
        if (unknown_.emplace(name).second)
            Log::Warning("no sprite named \"" + std::string(name) + "\"; drawn plain");
        return nullptr;
    }
    auto found = sprites_.find(std::string(name));
    if (found != sprites_.end() && found->second.picture == picture) return &found->second.texture;
    if (found != sprites_.end()) Free(found->second.texture);
    SpriteEntry& entry = sprites_[std::string(name)];
    entry.picture = picture;
    entry.texture = Upload(picture->width, picture->height, picture->rgba.data());
    return &entry.texture;
}

const GlTexture* GlTextureCache::Text(const TextKey& key) {
    if (auto found = textIndex_.find(key); found != textIndex_.end()) {
        texts_.splice(texts_.begin(), texts_, found->second);
        return &found->second->texture;
    }
    if (!text_ || key.text.empty() || key.pixelSize <= 0) return nullptr;
    TextRenderer::Bitmap bitmap = text_->Render(key.text, key.pixelSize, {}, key.align);
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return nullptr;
    TextBitmap bold;
    const TextBitmap* source = bitmap.get();
    if (key.bold) {
        bold = Embolden(*bitmap, std::max(1, key.pixelSize / 22));
        source = &bold;
    }
    ++textCreated_;
    texts_.push_front(
        {key, Upload(source->width, source->height, source->rgba.data()), source->rgba.size()});
    textIndex_.emplace(key, texts_.begin());
    textBytes_ += source->rgba.size();
    return &texts_.front().texture;
}

void GlTextureCache::EndFrame() {
    // The newest entry is always kept, even alone over the budget.
    while (textBytes_ > textByteBudget_ && texts_.size() > 1) {
        TextEntry& oldest = texts_.back();
        textBytes_ -= oldest.bytes;
        Free(oldest.texture);
        textIndex_.erase(oldest.key);
        texts_.pop_back();
    }
}

}  // namespace engine
