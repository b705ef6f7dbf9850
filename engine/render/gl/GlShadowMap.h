#pragma once
// The sun's depth map: the solid casters drawn from the light into a depth texture that the
// mesh shader compares against, with filtered lookups for soft edges.

#include <epoxy/gl.h>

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

    // Draws the casters of the list into the map from the light through lightMatrix.
    void Render(const RenderList& list, const glm::mat4& lightMatrix, GlMeshCache& meshes);
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

  private:
    GlShadowMap(std::unique_ptr<GlShader> shader, int size);

    std::unique_ptr<GlShader> shader_;
    int size_;
    GLuint texture_ = 0, fbo_ = 0;
};

}  // namespace engine
