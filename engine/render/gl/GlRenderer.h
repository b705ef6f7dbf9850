#pragma once
// The OpenGL 3.3 renderer. Each frame it draws the sun's shadow map, the solid meshes with
// sun, sky and ground light and soft shadows, then sprites, world labels and see-through
// meshes far to near, then the UI on top; multisampled when asked. A frame that would look
// exactly like the last one is skipped (Render returns false) and the old picture stands.
// Needs a current GL context while it lives; it frees every GL object it made.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/gl/GlFrameTarget.h"
#include "engine/render/gl/GlLabelBatch.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlShadowMap.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiPass.h"

namespace engine {

class RenderList;
class TextRenderer;
struct DrawItem;

class GlRenderer : public Renderer {
  public:
    struct Options {
        int samples = 4;            // multisampling; 1 for none
        int shadowMapSize = 2048;   // texels a side; 0 turns shadows off
        bool skipUnchanged = true;  // false: draw every frame
        // A software GL driver draws without multisampling: there it would cost about half
        // of every frame and most of the first one. Its shadow map is at most
        // kSoftwareShadowMap a side, a quarter of the texels to clear, fill and keep, with
        // shadows that look the same at a window's size.
        bool lighterOnSoftware = true;
    };

    static constexpr int kSoftwareShadowMap = 1024;

    // Whether a GL_RENDERER string names a driver that draws on the CPU.
    static bool IsSoftwareRenderer(std::string_view name);

    // Nothing, and the reason in error, when the shaders cannot be built. Text is left out,
    // with one error in the log, when no usable font is found.
    static std::unique_ptr<GlRenderer> Create(const Options& options, std::string* error);
    ~GlRenderer() override;

    // The window's drawable size in pixels; a zero size (minimised) draws nothing.
    void SetViewport(glm::ivec2 pixels) { viewport_ = pixels; }
    glm::ivec2 viewport() const { return viewport_; }
    bool Render() override;
    void RequestRedraw() override { redraw_ = true; }
    // Draws the scene's opaque meshes once, on one pixel, so that part of the driver's
    // work for a scene's first draw (compiling shader variants, uploading meshes) falls on this
    // frame rather than the one that shows the scene, which keeps the rest (shadows, labels,
    // the UI); the next Render draws in full.
    void Prime();

    GlTextureCache& textures() { return *textures_; }
    const GlMeshCache& meshes() const { return meshes_; }
    const GlLabelBatch& labels() const { return labels_; }
    int lastDrawCalls() const { return drawCalls_; }
    int samples() const { return target_->samples(); }
    int shadowMapSize() const { return shadowMap_->size(); }

  private:
    GlRenderer(const Options& options, std::unique_ptr<GlShader> mesh, std::unique_ptr<GlUiPass> ui,
               std::unique_ptr<GlShadowMap> shadows);
    void DrawScene(const RenderList& list, const glm::mat4& lightMatrix, bool shadows);
    void DrawOpaque(const RenderList& list, const glm::mat4& lightMatrix, bool shadows);
    void SetSceneUniforms(const RenderList& list, const glm::mat4& lightMatrix, bool shadows);
    void DrawMesh(const DrawItem& item);
    void DrawSprite(const DrawItem& item);
    void DrawLabel(const DrawItem& item);
    void DrawTransparent(const std::vector<DrawItem>& items);
    void DrawLabelRun(const std::vector<DrawItem>& items, const GlLabelBatch::Run& run);
    void PrepareQuadState();
    void DrawQuad(const glm::mat4& model, const GlTexture& texture, glm::vec4 color,
                  glm::vec4 uvTransform);
    void SetWinding(const glm::mat4& model);

    Options options_;
    glm::ivec2 viewport_{0};
    bool redraw_ = true;
    std::uint64_t lastSignature_ = 0;
    int drawCalls_ = 0;
    bool viewMirrored_ = false;

    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<GlShader> meshShader_;
    std::unique_ptr<GlUiPass> ui_;
    std::unique_ptr<GlShadowMap> shadowMap_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlFrameTarget> target_;
    GlMeshCache meshes_;
    GlLabelBatch labels_;
    std::shared_ptr<const Mesh> quad_;
};

}  // namespace engine
