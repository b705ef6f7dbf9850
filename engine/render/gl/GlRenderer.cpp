/*
 * Draws a frame from the main camera's render list and the UI's draw list, or skips it when their
 * signature matches the last one drawn. Create builds the parts that can fail before it calls the
 * constructor, so a renderer that exists has its shaders and passes. Render fills the shadow map
 * first, then draws opaque items, transparent items in list order and the UI into the frame
 * target; Prime runs just the opaque step. The draw helpers rely on state set earlier in the
 * frame: DrawOpaque must come first, because it puts the mesh shader in use and sets the scene's
 * uniforms.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/LibraryAllocations.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/RenderList.h"
#include "engine/render/ShadowBox.h"
#include "engine/render/TextLabel3D.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/text/sdl/TextRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
constexpr long kPruneEvery = 120;  // frames between frees of dead meshes' buffers

// A negative determinant means an odd number of axes is flipped: scale (-1, 1, 1) gives -1 and
// mirrors, while (-1, -1, 1) gives 1 and is just a half turn.
bool Mirrors(const glm::mat4& m) {
    return glm::determinant(glm::mat3(m)) < 0;
}
}  // namespace

bool GlRenderer::IsSoftwareRenderer(std::string_view name) {
    // Matched as case-sensitive substrings, because drivers put versions and other details around
    // the name.
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (name.find(soft) != std::string_view::npos) return true;
    return false;
}

std::unique_ptr<GlRenderer> GlRenderer::Create(const Options& requested, std::string* error) {
    // The driver's shader compiler keeps tables of its own until exit.
    LibraryAllocationsScope driverTables;
    Options options = requested;
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (options.lighterOnSoftware && name && IsSoftwareRenderer(name)) {
        options.samples = 1;
        // Only ever lowers the size: 2048 becomes 1024, 512 stays 512, and 0 stays 0, so shadows
        // that were turned off remain off.
        options.shadowMapSize = std::min(options.shadowMapSize, kSoftwareShadowMap);
        Log::Info(std::string("software GL renderer (") + name +
                  "): drawing without multisampling, shadow map " +
                  std::to_string(options.shadowMapSize));
    }
    auto mesh = GlShader::Build(glsl::kMeshVertex, glsl::kMeshFragment, error);
    if (!mesh) return nullptr;
    auto ui = GlUiPass::Create(error);
    if (!ui) return nullptr;
    // Size 0 still makes a one-texel map, so SetSceneUniforms has a texture to bind and a size it
    // can divide by. The options keep the 0, and that is what Render and Prime test to leave
    // shadows out.
    auto shadows = GlShadowMap::Create(std::max(options.shadowMapSize, 1), error);
    if (!shadows) return nullptr;
    return std::unique_ptr<GlRenderer>(
        new GlRenderer(options, std::move(mesh), std::move(ui), std::move(shadows)));
}

// Members are built in the order the class declares them, not the order here. text_ must stay
// declared before textures_, which takes its raw pointer, and is then also destroyed after it.
GlRenderer::GlRenderer(const Options& options, std::unique_ptr<GlShader> mesh,
                       std::unique_ptr<GlUiPass> ui, std::unique_ptr<GlShadowMap> shadows)
    : options_(options),
      text_(TextRenderer::Create()),
      meshShader_(std::move(mesh)),
      ui_(std::move(ui)),
      shadowMap_(std::move(shadows)),
      textures_(std::make_unique<GlTextureCache>(text_.get())),
      target_(std::make_unique<GlFrameTarget>(options.samples)),
      quad_(std::make_shared<const Mesh>(Mesh::Quad({1, 1}))) {}

// Defined here because the header just forward-declares TextRenderer, and unique_ptr needs the
// full type to delete it.
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Render() {
    // The driver finishes compiling its shader variants on the first draws and keeps them.
    std::optional<LibraryAllocationsScope> driverTables;
    if (framesRendered() < 2) driverTables.emplace();
    if (viewport_.x <= 0 || viewport_.y <= 0) {
        CountFrame(false);
        return false;
    }
    Camera* camera = Camera::main();
    // The camera must know the size before Collect reads it, or the list could be built for the
    // previous window shape.
    if (camera) camera->SetScreenSize(viewport_.x, viewport_.y);
    const RenderList list = camera ? RenderList::Collect(*camera) : RenderList{};
    const std::vector<UiSystem::DrawItem> ui = UiSystem::DrawList();
    const std::uint64_t signature = FrameSignature::Of(list, ui, viewport_);
    // redraw_ overrides a matching signature. lastSignature_ changes only when a frame is really
    // drawn, so skipped frames go on being compared with the picture on show.
    if (options_.skipUnchanged && !redraw_ && signature == lastSignature_) {
        CountFrame(false);
        return false;
    }
    // Cleared before the drawing starts, so a request made while this frame is drawn still counts
    // for the next one.
    redraw_ = false;
    lastSignature_ = signature;
    drawCalls_ = 0;

    const bool shadows = camera && list.lighting.shadows && options_.shadowMapSize > 0;
    glm::mat4 lightMatrix(1.0f);
    if (shadows) {
        lightMatrix = ShadowBox::LightMatrix(list, *camera, shadowMap_->size());
        // Must come before target_->Begin: the shadow pass binds its own framebuffer, changes the
        // viewport and leaves framebuffer 0 bound.
        shadowMap_->Render(list, lightMatrix, meshes_);
    }
    target_->Begin(viewport_);
    glViewport(0, 0, viewport_.x, viewport_.y);
    // glClear obeys the depth mask, so with writes off the old depths would survive the clear.
    glDepthMask(GL_TRUE);
    glClearColor(list.background.r, list.background.g, list.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) DrawScene(list, lightMatrix, shadows);
    ui_->Draw(ui, viewport_, *textures_);
    target_->End();

    textures_->EndFrame();
    labels_.EndFrame();
    // The frame being drawn is not counted yet, hence the + 1: with framesRendered() at 119 the
    // sum is 120 and Prune runs. Skipped frames return earlier and do not get here.
    if ((framesRendered() + 1) % kPruneEvery == 0) meshes_.Prune();
    CountFrame(true);
    return true;
}

void GlRenderer::Prime() {
    // Priming takes the driver's first compiles from the first frames, and with them their tables.
    std::optional<LibraryAllocationsScope> driverTables;
    if (framesRendered() < 2) driverTables.emplace();
    Camera* camera = Camera::main();
    if (!camera || viewport_.x <= 0 || viewport_.y <= 0) return;
    camera->SetScreenSize(viewport_.x, viewport_.y);
    const RenderList list = RenderList::Collect(*camera);
    const bool shadows = list.lighting.shadows && options_.shadowMapSize > 0;
    const glm::mat4 lightMatrix =
        shadows ? ShadowBox::LightMatrix(list, *camera, shadowMap_->size()) : glm::mat4(1.0f);
    target_->Begin(viewport_);
    glViewport(0, 0, viewport_.x, viewport_.y);
    glDepthMask(GL_TRUE);
    // One pixel: the compiles and uploads come with the draws, and the picture on show (the
    // frame before the scene's first) stays as it is, with no frame's worth of shading.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    // The scissor limits clears as well as draws, so this touches the corner pixel alone.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawOpaque(list, lightMatrix, shadows);
    // Left on, the scissor could cut the next full frame down to the same pixel.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glFlush();  // the driver's threads draw it while the next frame is made
    // The signature is left as it was, so without this an unchanged scene could be skipped and the
    // overwritten pixel would stay.
    redraw_ = true;
}

// Sets what is the same for the whole scene; model, colour, UV and lighting switches are left to
// the draw of each item. The shadow map is bound to unit 1 even with shadows off, when uShadows
// keeps the shader from sampling it.
void GlRenderer::SetSceneUniforms(const RenderList& list, const glm::mat4& lightMatrix,
                                  bool shadows) {
    GlShader& s = *meshShader_;
    s.Use();
    s.Set("uViewProjection", list.projection * list.view);
    s.Set("uLightMatrix", lightMatrix);
    s.Set("uLightDirection", list.lighting.direction);
    s.Set("uLightColor", list.lighting.color);
    s.Set("uSky", list.lighting.sky);
    s.Set("uGround", list.lighting.ground);
    s.Set("uViewDirection", glm::normalize(list.viewForward));
    s.Set("uShadows", shadows ? 1 : 0);
    s.Set("uShadowTexel", glm::vec2(1.0f / static_cast<float>(shadowMap_->size())));
    s.Set("uTexture", 0);
    s.Set("uShadowMap", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->texture());
    // Unit 0 has to be active again, because DrawMesh and DrawQuad bind their textures without
    // choosing a unit.
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::DrawScene(const RenderList& list, const glm::mat4& lightMatrix, bool shadows) {
    DrawOpaque(list, lightMatrix, shadows);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through items are still tested against the opaque depths but write none, so one of them
    // cannot hide another drawn after it.
    glDepthMask(GL_FALSE);
    DrawTransparent(list.transparent);
    glDepthMask(GL_TRUE);
    // The last transparent item may have been a quad, which leaves the offset on.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

void GlRenderer::DrawOpaque(const RenderList& list, const glm::mat4& lightMatrix, bool shadows) {
    // SetWinding reads this for each mesh, so it must be set before the first DrawMesh,
    // transparent meshes included.
    viewMirrored_ = Mirrors(list.view);
    SetSceneUniforms(list, lightMatrix, shadows);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    for (const DrawItem& item : list.opaque) DrawMesh(item);
}

// Walks the items in order and swaps in a whole run where one starts. A run covers first up to but
// not including end: with first 2 and end 5, items 0 and 1 are drawn singly, then the run, then
// item 5. Only the next run is compared with i, so runs must be in rising order without overlap.
void GlRenderer::DrawTransparent(const std::vector<DrawItem>& items) {
    const std::vector<GlLabelBatch::Run>& runs = labels_.Prepare(items, *textures_);
    auto run = runs.begin();
    for (size_t i = 0; i < items.size();) {
        if (run != runs.end() && run->first == i) {
            DrawLabelRun(items, *run);
            i = run->end;
            ++run;
            continue;
        }
        const DrawItem& item = items[i++];
        if (item.kind == DrawItem::Kind::MESH) DrawMesh(item);
        if (item.kind == DrawItem::Kind::SPRITE) DrawSprite(item);
        if (item.kind == DrawItem::Kind::LABEL) DrawLabel(item);
    }
}

void GlRenderer::DrawLabelRun(const std::vector<DrawItem>& items, const GlLabelBatch::Run& run) {
    // A negative page marks a run that has no shared page to draw from, so its labels are drawn
    // one by one.
    if (run.page < 0) {
        for (size_t i = run.first; i < run.end; ++i) DrawLabel(items[i]);
        return;
    }
    PrepareQuadState();
    GlShader& s = *meshShader_;
    // Identity matrices and white leave the batch's own positions and colours as they are; a run
    // has no single model or tint, since it spans several items.
    s.Set("uModel", glm::mat4(1.0f));
    s.Set("uNormalMatrix", glm::mat3(1.0f));
    s.Set("uColor", glm::vec4(1.0f));
    s.Set("uUvTransform", glm::vec4(0, 0, 1, 1));
    s.Set("uLit", 0);
    labels_.Draw(run);
    ++drawCalls_;
}

// Two mirrorings cancel out: a mirrored view with a plain model makes clockwise faces the front,
// while a mirrored view with a mirrored model goes back to counter-clockwise. The wrong choice
// would cull the outside of the mesh.
void GlRenderer::SetWinding(const glm::mat4& model) {
    // The camera's view mirrors (its +X is screen right), and so may a model's own scale.
    glFrontFace(viewMirrored_ != Mirrors(model) ? GL_CW : GL_CCW);
}

void GlRenderer::DrawMesh(const DrawItem& item) {
    GlShader& s = *meshShader_;
    const GlTexture* texture = nullptr;
    if (!item.material.texture.empty()) texture = textures_->Sprite(item.material.texture);
    // White stands in both when the item names no texture and when the cache returns none, so the
    // mesh still shows in its own colour.
    glBindTexture(GL_TEXTURE_2D, (texture ? *texture : textures_->White()).id);
    // Set again for each mesh, because a quad drawn just before it among the transparent items
    // turns culling off and the offset on.
    glEnable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    SetWinding(item.model);
    s.Set("uModel", item.model);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale: scale
    // (2, 1, 1) gives (0.5, 1, 1). The shader normalises the length. A model scaled to zero on an
    // axis has no inverse.
    s.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
    s.Set("uColor", item.material.color);
    s.Set("uUvTransform", glm::vec4(0, 0, 1, 1));
    s.Set("uLit", item.material.unlit ? 0 : 1);
    s.Set("uSpecular", item.material.specular);
    const GlMesh& mesh = meshes_.Get(item.mesh);
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
}

// This state is left on afterwards: DrawMesh resets it for itself, and DrawScene drops the offset
// at the end.
void GlRenderer::PrepareQuadState() {
    glDisable(GL_CULL_FACE);  // seen from both sides
    // Pulled a little towards the camera, so a picture laid on a surface never flickers.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
}

void GlRenderer::DrawQuad(const glm::mat4& model, const GlTexture& texture, glm::vec4 color,
                          glm::vec4 uvTransform) {
    GlShader& s = *meshShader_;
    glBindTexture(GL_TEXTURE_2D, texture.id);
    PrepareQuadState();
    s.Set("uModel", model);
    // Normals do not matter here, as uLit 0 makes the shader return before it uses them.
    s.Set("uNormalMatrix", glm::mat3(1.0f));
    s.Set("uColor", color);
    s.Set("uUvTransform", uvTransform);
    s.Set("uLit", 0);
    // The renderer holds quad_ for its whole life, so this entry does not expire and the quad is
    // uploaded once.
    const GlMesh& mesh = meshes_.Get(quad_);
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
}

void GlRenderer::DrawSprite(const DrawItem& item) {
    const GlTexture* texture = textures_->Sprite(item.sprite);
    glm::vec4 uv(0, 0, 1, 1);
    // The shader computes offset + uv * scale, so offset 1 with scale -1 turns u 0.25 into 0.75.
    // The quad itself is not mirrored.
    if (item.flipX) uv.x = 1, uv.z = -1;
    if (item.flipY) uv.y = 1, uv.w = -1;
    DrawQuad(item.model, texture ? *texture : textures_->White(), item.color, uv);
}

void GlRenderer::DrawLabel(const DrawItem& item) {
    const TextLabel3D& label = *item.label;
    const GlTexture* texture =
        textures_->Text({label.text, TextLabel3D::kRasterSize, label.bold, label.align});
    // Without a texture there is no size to shape the quad from, so the label is left out and not
    // counted as a draw.
    if (!texture) return;
    const glm::mat4 model =
        GlLabelBatch::QuadModel(item, glm::ivec2(texture->width, texture->height));
    DrawQuad(model, *texture, item.color, {0, 0, 1, 1});
}

}  // namespace engine
