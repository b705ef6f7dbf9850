#pragma once
// The sun's depth map: the solid casters drawn from the light into a depth texture that the
// mesh shader compares against, with filtered lookups for soft edges. The map is drawn again
// only when a caster or the light's view of them changes; a still board costs nothing here.

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShader.h"

namespace engine {

class RenderList;

class GlShadowMap {
  public:
    static std::unique_ptr<GlShadowMap> Create(int size, std::string* error);
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Draws the casters of the list into the map from the light through lightMatrix, unless
    // the map already holds exactly them. True when it drew.
    bool Render(const RenderList& list, const glm::mat4& lightMatrix, GlMeshCache& meshes);
    // The next Render draws whatever it is given.
    void Invalidate() { valid_ = false; }
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

  private:
    GlShadowMap(std::unique_ptr<GlShader> shader, int size);

    std::unique_ptr<GlShader> shader_;
    int size_;
    GLuint texture_ = 0, fbo_ = 0;
    bool valid_ = false;
    long draws_ = 0;
    std::uint64_t drawn_ = 0;  // signature of the casters the map holds
};

}  // namespace engine
