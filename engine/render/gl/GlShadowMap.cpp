/*
 * Draws the depth of shadow-casting opaque meshes, as the light sees them, into a square texture
 * that the mesh shader compares against. Render hashes what the map depends on and redraws only
 * when the hash differs from that of the last draw, so a still scene pays for the hash alone.
 * Meshes come from the caller's cache, which shares their buffers with the main pass.
 */
#include "engine/render/gl/GlShadowMap.h"

#include <optional>

#include "engine/core/LibraryAllocations.h"
#include "engine/render/RenderList.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {
namespace {
// Folds in one byte at a time, with each step building on the last, so order matters. Feeding a
// result back in as h chains several values into one hash.
std::uint64_t Mix(std::uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

bool Casts(const DrawItem& item) {
    return item.castShadows && !item.material.unlit;
}

// What the map would hold: the light's matrix and every caster's mesh and placement.
std::uint64_t CastersSignature(const RenderList& list, const glm::mat4& lightMatrix) {
    // Hashes raw bytes in list order. Casters that merely swap places also change the result,
    // which costs a redraw but no wrong picture.
    std::uint64_t h = Mix(1469598103934665603ull, &lightMatrix, sizeof lightMatrix);
    for (const DrawItem& item : list.opaque) {
        if (!Casts(item)) continue;
        // Casters must have a mesh, as its id is read without a check. Vertices are not hashed, so
        // a change of shape under the same id would not redraw the map.
        const std::uint64_t id = item.mesh->id();
        h = Mix(h, &id, sizeof id);
        h = Mix(h, &item.model, sizeof item.model);
    }
    return h;
}
}  // namespace

std::unique_ptr<GlShadowMap> GlShadowMap::Create(int size, std::string* error) {
    auto shader = GlShader::Build(glsl::kDepthVertex, glsl::kDepthFragment, error);
    if (!shader) return nullptr;
    return std::unique_ptr<GlShadowMap>(new GlShadowMap(std::move(shader), size));
}

GlShadowMap::GlShadowMap(std::unique_ptr<GlShader> shader, int size)
    : shader_(std::move(shader)), size_(size) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // With comparison on, linear filtering blends the results of neighbouring comparisons rather
    // than the depths, which softens shadow edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The shader's sampler2DShadow needs comparison mode. With GL_LEQUAL a point no farther from
    // the light than the stored depth reads as 1, lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so drawing and reading colour must both be off for the
    // framebuffer to be complete in GL 3.3.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlShadowMap::~GlShadowMap() {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &texture_);
}

bool GlShadowMap::Render(const RenderList& list, const glm::mat4& lightMatrix,
                         GlMeshCache& meshes) {
    const std::uint64_t signature = CastersSignature(list, lightMatrix);
    // valid_ covers the first call, when drawn_ does not describe any picture yet. Returning here
    // leaves GL state untouched.
    if (valid_ && signature == drawn_) return false;
    // The driver finishes compiling the depth pass on its first draw and keeps that.
    std::optional<LibraryAllocationsScope> driverTables;
    if (draws_++ == 0) driverTables.emplace();
    valid_ = true;
    drawn_ = signature;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // The viewport is not put back afterwards, so the caller must set its own before drawing the
    // scene.
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // thin parts (a pennant) have no back to cast from
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);  // keeps lit faces from shadowing themselves
    shader_->Use();
    for (const DrawItem& item : list.opaque) {
        // Must be the same test as in CastersSignature; a mesh drawn but not hashed could move
        // without its shadow following.
        if (!Casts(item)) continue;
        const GlMesh& mesh = meshes.Get(item.mesh);
        shader_->Set("uLightModel", lightMatrix * item.model);
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

}  // namespace engine
