#include "engine/render/gl/GlTextureCache.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/sdl/TextRenderer.h"

namespace engine {
namespace {
// Each texel of the smaller level averages the block of texels it covers, so odd sizes lose
// no row or column.
// The edge of block i of n over a length: in 64 bits, as i * length passes an int on long sides.
int BlockEdge(int i, int length, int n) {
    return static_cast<int>(static_cast<std::int64_t>(i) * length / n);
}

std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& in, int width, int height,
                                   int outWidth, int outHeight, int channels) {
    std::vector<std::uint8_t> out(static_cast<size_t>(outWidth) * outHeight * channels);
    for (int y = 0; y < outHeight; ++y) {
        const int y0 = BlockEdge(y, height, outHeight);
        const int y1 = std::max(y0 + 1, BlockEdge(y + 1, height, outHeight));
        for (int x = 0; x < outWidth; ++x) {
            const int x0 = BlockEdge(x, width, outWidth);
            const int x1 = std::max(x0 + 1, BlockEdge(x + 1, width, outWidth));
            const std::uint64_t count = static_cast<std::uint64_t>(y1 - y0) * (x1 - x0);
            for (int c = 0; c < channels; ++c) {
                std::uint64_t sum = 0;
                for (int sy = y0; sy < y1; ++sy)
                    for (int sx = x0; sx < x1; ++sx)
                        sum += in[(static_cast<size_t>(sy) * width + sx) * channels + c];
                out[(static_cast<size_t>(y) * outWidth + x) * channels + c] =
                    static_cast<std::uint8_t>((sum + count / 2) / count);
            }
        }
    }
    return out;
}

// The driver's largest texture side; a larger upload would fail or crash it.
int MaxTextureSide() {
    static const int side = [] {
        GLint most = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
        return std::max(64, static_cast<int>(most));
    }();
    return side;
}

// Premultiplies and uploads with mipmaps, so pictures stay smooth when drawn small. The
// smaller levels are made here: a driver's own mipmap pass may stall on every texture.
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
    int level = 0, w = width, h = height;
    while (true) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        if (w == 1 && h == 1) break;
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        pixels = HalfSize(pixels, w, h, nw, nh, 4);
        w = nw, h = nh, ++level;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    ApplyAnisotropy();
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
// pixels to its left, which widens every stroke. Row by row on the bytes: it runs on every
// bold label of a scene's first frame.
TextBitmap Embolden(const TextBitmap& in, int spread) {
    TextBitmap out;
    out.width = in.width + spread;
    out.height = in.height;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    std::uint8_t* o = out.rgba.data();
    for (int y = 0; y < out.height; ++y) {
        const std::uint8_t* row = in.Pixel(0, y);
        for (int x = 0; x < out.width; ++x, o += 4) {
            std::uint8_t alpha = 0;
            for (int sx = std::max(0, x - spread); sx <= std::min(x, in.width - 1); ++sx)
                alpha = std::max(alpha, row[static_cast<size_t>(sx) * 4 + 3]);
            o[0] = o[1] = o[2] = 255;
            o[3] = alpha;
        }
    }
    return out;
}
}  // namespace

void ApplyAnisotropy() {
    static const float level = [] {
        if (!epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") &&
            !epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))
            return 0.0f;
        float most = 0;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
        return std::min(most, 8.0f);
    }();
    if (level > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, level);
}

TextBitmap GlTextureCache::FitWithin(const TextBitmap& bitmap, int maxSide) {
    if (bitmap.width <= maxSide && bitmap.height <= maxSide) return bitmap;
    const double scale = std::min(static_cast<double>(maxSide) / bitmap.width,
                                  static_cast<double>(maxSide) / bitmap.height);
    TextBitmap fitted;
    fitted.width = std::clamp(static_cast<int>(bitmap.width * scale), 1, maxSide);
    fitted.height = std::clamp(static_cast<int>(bitmap.height * scale), 1, maxSide);
    fitted.rgba =
        HalfSize(bitmap.rgba, bitmap.width, bitmap.height, fitted.width, fitted.height, 4);
    return fitted;
}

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
    TextBitmap source = DrawText(key);
    if (source.width <= 0 || source.height <= 0) return nullptr;
    ++textCreated_;
    // Too large for the driver, it is shrunk; the texture keeps the size it was drawn at, so
    // what shows it keeps its proportions.
    const TextBitmap fitted = FitWithin(source, MaxTextureSide());
    GlTexture texture = Upload(fitted.width, fitted.height, fitted.rgba.data());
    texture.width = source.width;
    texture.height = source.height;
    texts_.push_front({key, texture, fitted.rgba.size()});
    textIndex_.emplace(key, texts_.begin());
    textBytes_ += fitted.rgba.size();
    return &texts_.front().texture;
}

TextBitmap GlTextureCache::DrawText(const TextKey& key) const {
    if (!text_ || key.text.empty() || key.pixelSize <= 0) return {};
    // The texture or the atlas keeps the pixels; the renderer's cache need not as well.
    TextBitmap bitmap = text_->Draw(key.text, key.pixelSize, {}, key.align);
    if (bitmap.width <= 0 || bitmap.height <= 0) return {};
    if (key.bold) return Embolden(bitmap, std::max(1, key.pixelSize / 22));
    return bitmap;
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
