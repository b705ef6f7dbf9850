#pragma once
// Draws the UI draw list over the scene in screen pixels: rectangles, rounded panels with a
// soft shadow, pictures (tinted, mirrored, partly filled) and text from the texture cache.
// Wrapped text is broken into lines once per string and width, not every frame.

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class Image;
class Text;

class GlUiPass {
  public:
    static std::unique_ptr<GlUiPass> Create(std::string* error);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    void Draw(const std::vector<UiSystem::DrawItem>& items, glm::ivec2 viewport,
              GlTextureCache& textures);

    // Corner radius of a "round" image that sets none, in reference pixels.
    static constexpr float kRoundRadius = 24;

  private:
    struct Quad {
        UiRect rect;
        glm::vec4 uv{0, 0, 1, 1};
        glm::vec4 color{1};
        const GlTexture* texture = nullptr;
        float radius = 0, softness = 0;
        int fill = 0;
        float fillAmount = 1;
        bool fillFromEnd = false;
    };
    GlUiPass(std::unique_ptr<GlShader> shader);
    void DrawQuad(const Quad& q);
    void DrawImage(const Image& image, const UiSystem::DrawItem& item, GlTextureCache& textures);
    void DrawText(const Text& text, const UiSystem::DrawItem& item, GlTextureCache& textures);
    const std::string& Wrapped(const Text& text, int pixelSize, float width,
                               GlTextureCache& textures);

    std::unique_ptr<GlShader> shader_;
    GLuint vao_ = 0, vbo_ = 0;
    const GlTexture* white_ = nullptr;
    std::unordered_map<std::string, std::string> wrapped_;
};

}  // namespace engine
