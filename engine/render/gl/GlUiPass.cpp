/*
 * Paints a list of UI items as blended rectangles in screen pixels. Draw sets the GL state once,
 * then hands each item to DrawImage, to DrawText or straight to DrawQuad, where all of them end up
 * as one unit square stretched by shader uniforms. With the depth test off, the list order decides
 * what covers what. DrawQuad relies on the program, vertex array and white_ that Draw has set, so
 * it must not run outside it. The wrapped_ cache outlives the frame.
 */
#include "engine/render/gl/GlUiPass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DisplayWrap.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/text/sdl/TextRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
constexpr int kLargestText = 400;  // pixels; the font cannot be opened much larger
constexpr size_t kWrapCacheLimit = 512;

// Any value other than LEFT or RIGHT is centred, the same fallback as the horizontal placement in
// DrawText.
TextAlign ToTextAlign(Text::Align a) {
    switch (a) {
        case Text::Align::LEFT:
            return TextAlign::LEFT;
        case Text::Align::RIGHT:
            return TextAlign::RIGHT;
        default:
            return TextAlign::CENTER;
    }
}

// The result goes to the shader as uFill; 0 means the picture is not partly filled, which
// DrawImage also tests for.
int FillCode(Image::FillMethod m) {
    switch (m) {
        case Image::FillMethod::HORIZONTAL:
            return 1;
        case Image::FillMethod::VERTICAL:
            return 2;
        case Image::FillMethod::RADIAL:
            return 3;
        default:
            return 0;
    }
}
}  // namespace

std::unique_ptr<GlUiPass> GlUiPass::Create(std::string* error) {
    auto shader = GlShader::Build(glsl::kUiVertex, glsl::kUiFragment, error);
    if (!shader) return nullptr;
    // The constructor is private, so make_unique could not reach it.
    return std::unique_ptr<GlUiPass>(new GlUiPass(std::move(shader)));
}

GlUiPass::GlUiPass(std::unique_ptr<GlShader> shader) : shader_(std::move(shader)) {
    // Corners of the unit square in triangle strip order: two along one edge, then two along the
    // opposite one.
    const float corners[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

GlUiPass::~GlUiPass() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlUiPass::Draw(const std::vector<UiSystem::DrawItem>& items, glm::ivec2 viewport,
                    GlTextureCache& textures) {
    if (items.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source colour counts as already multiplied by its alpha, as the texture cache uploads
    // it. A white texel of alpha 128 is stored as 128, adds 128 and keeps 127/255 of what lies
    // below.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, viewport.x, viewport.y);
    shader_->Use();
    shader_->Set("uScreen", glm::vec2(viewport));
    shader_->Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // Fetched anew on each call, because the pointer belongs to the cache passed in; DrawQuad uses
    // it for quads without a texture.
    white_ = &textures.White();
    for (const UiSystem::DrawItem& item : items) {
        // A graphic that is neither Image nor Text becomes a plain rectangle in its own colour, so
        // item.graphic must not be null.
        if (const auto* image = dynamic_cast<const Image*>(item.graphic))
            DrawImage(*image, item, textures);
        else if (const auto* text = dynamic_cast<const Text*>(item.graphic))
            DrawText(*text, item, textures);
        else
            DrawQuad({item.screenRect, {0, 0, 1, 1}, item.graphic->color});
    }
    glBindVertexArray(0);
}

void GlUiPass::DrawQuad(const Quad& q) {
    const GlTexture* texture = q.texture ? q.texture : white_;
    glBindTexture(GL_TEXTURE_2D, texture->id);
    const glm::vec2 size = q.rect.size();
    // The shader gets the minimum corner and the size, not two corners.
    shader_->Set("uRect", glm::vec4(q.rect.min, size));
    shader_->Set("uUvRect", q.uv);
    shader_->Set("uColor", q.color);
    shader_->Set("uSize", size);
    // A radius over half the shorter side would make corners overlap: 24 on a 100 by 30 quad
    // becomes 15.
    shader_->Set("uRadius", std::min(q.radius, std::min(size.x, size.y) * 0.5f));
    shader_->Set("uSoftness", q.softness);
    shader_->Set("uFill", q.fill);
    shader_->Set("uFillAmount", std::clamp(q.fillAmount, 0.0f, 1.0f));
    shader_->Set("uFillFromEnd", q.fillFromEnd ? 1 : 0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void GlUiPass::DrawImage(const Image& image, const UiSystem::DrawItem& item,
                         GlTextureCache& textures) {
    const float scale = item.scaleFactor;
    const bool round = image.sprite == "round";
    Quad q{item.screenRect, {0, 0, 1, 1}, image.color};
    // A "round" image gets at least kRoundRadius, even if it sets a smaller radius of its own. At
    // scale 2 that is 48 pixels.
    q.radius = std::max(image.cornerRadius, round ? kRoundRadius : 0.0f) * scale;
    // "round" is a shape and is never looked up as a sprite. An unknown name gives null, so the
    // quad shows the plain tint.
    if (!image.sprite.empty() && !round) q.texture = textures.Sprite(image.sprite);
    // Swapping the two ends mirrors the picture without moving the quad: {0, 0, 1, 1} becomes {1,
    // 0, 0, 1}.
    if (image.flipX) std::swap(q.uv.x, q.uv.z);
    if (image.flipY) std::swap(q.uv.y, q.uv.w);
    q.fill = FillCode(image.fillMethod);
    q.fillAmount = image.fillAmount;
    q.fillFromEnd = image.fillOrigin == Image::FillOrigin::END;
    // Without a fill method the amount is ignored, so only a partly filled image can vanish here.
    if (q.fill != 0 && q.fillAmount <= 0) return;
    const glm::vec2 size = q.rect.size();
    // Solid rounded panels lift off the screen with a soft shadow below them.
    if (q.radius > 0 && image.color.a >= 1 && q.fill == 0 && std::min(size.x, size.y) > 24) {
        const float soft = 10 * scale;
        Quad shadow{q.rect, {0, 0, 1, 1}, {0, 0, 0, 0.28f}};
        // y grows upwards, so lowering min.y extends the shadow below the panel. At scale 1 it
        // reaches 5 pixels out on each side, 11 below and 2 above.
        shadow.rect.min += glm::vec2(-soft * 0.5f, -soft * 1.1f);
        shadow.rect.max += glm::vec2(soft * 0.5f, soft * 0.2f);
        shadow.radius = q.radius + soft;
        shadow.softness = soft;
        // Drawn before the panel, which then covers all but the rim.
        DrawQuad(shadow);
    }
    DrawQuad(q);
}

// The returned reference holds until a later call clears the cache, so callers should copy the
// string at once, as DrawText does.
const std::string& GlUiPass::Wrapped(const Text& text, int pixelSize, float width,
                                     GlTextureCache& textures) {
    // The width is rounded to whole pixels, so 199.6 and 200.4 share an entry. The text comes
    // last, so colons inside it cannot be confused with the separators.
    std::string key =
        std::to_string(pixelSize) + ":" + std::to_string(std::lround(width)) + ":" + text.text;
    if (auto found = wrapped_.find(key); found != wrapped_.end()) return found->second;
    // The whole cache is dropped when full, before the new entry goes in, so the reference
    // returned below stays valid.
    if (wrapped_.size() >= kWrapCacheLimit) wrapped_.clear();
    TextRenderer* renderer = textures.textRenderer();
    std::string joined;
    if (renderer) {
        const auto measure = [&](std::string_view s) {
            return renderer->MeasureWidth(s, pixelSize);
        };
        for (const std::string& line : DisplayWrap::Lines(text.text, width, measure)) {
            if (!joined.empty()) joined += '\n';
            joined += line;
        }
    }
    return wrapped_.emplace(std::move(key), std::move(joined)).first->second;
}

void GlUiPass::DrawText(const Text& text, const UiSystem::DrawItem& item,
                        GlTextureCache& textures) {
    if (text.text.empty() || text.color.a <= 0) return;
    const UiRect r = item.screenRect;
    // The font is rasterised at its final screen size, so a scaled UI does not stretch glyphs; the
    // lower bound keeps tiny text from rounding to size 0.
    const int pixelSize = std::clamp(
        static_cast<int>(std::lround(text.fontSize * item.scaleFactor)), 1, kLargestText);
    GlTextureCache::TextKey key{text.text, pixelSize, text.bold, ToTextAlign(text.align)};
    if (text.wrap) key.text = Wrapped(text, pixelSize, r.size().x, textures);
    const GlTexture* texture = textures.Text(key);
    if (!texture) return;
    // Text that does not fit is shrunk rather than spilling out of its box.
    glm::vec2 size(texture->width, texture->height);
    // One factor for both axes keeps the proportions, and the 1 prevents enlarging. A 300 by 40
    // text in a 150 by 40 box gets 0.5 and is drawn 150 by 20.
    const float fit = std::min({1.0f, r.size().x / size.x, r.size().y / size.y});
    size *= fit;
    glm::vec2 at;
    switch (text.align) {
        case Text::Align::LEFT:
            at.x = r.min.x;
            break;
        case Text::Align::RIGHT:
            at.x = r.max.x - size.x;
            break;
        default:
            at.x = r.center().x - size.x * 0.5f;
    }
    switch (text.valign) {
        // The top edge is max.y, as y grows upwards.
        case Text::VAlign::TOP:
            at.y = r.max.y - size.y;
            break;
        case Text::VAlign::BOTTOM:
            at.y = r.min.y;
            break;
        default:
            at.y = r.center().y - size.y * 0.5f;
    }
    if (fit >= 1.0f) at = glm::round(at);  // whole pixels keep unscaled glyphs crisp
    Quad q{{at, at + size}, {0, 0, 1, 1}, text.color};
    q.texture = texture;
    DrawQuad(q);
}

}  // namespace engine
