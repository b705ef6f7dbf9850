#pragma once
// What one frame shows through a camera: the solid meshes nearest first (the depth test then
// skips hidden pixels early), and everything see-through (transparent meshes, sprites, world
// labels) farthest first so it blends over what lies behind it; plus the light. Objects
// wholly outside the camera's box are left out. Plain data, so it is built and tested headless.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class TextLabel3D;

struct Lighting {
    glm::vec3 direction{0, -1, 0};  // the way the light travels, unit length
    glm::vec3 color{1};
    glm::vec3 sky{0.5f};
    glm::vec3 ground{0.3f};
    bool shadows = false;
};

struct DrawItem {
    enum class Kind { MESH, SPRITE, LABEL };
    Kind kind = Kind::MESH;
    glm::mat4 model{1};  // sprites: including their size
    float depth = 0;     // distance along the camera's view axis
    glm::vec4 color{1};
    std::shared_ptr<const Mesh> mesh;    // MESH
    Material material;                   // MESH
    bool castShadows = false;            // MESH
    std::string sprite;                  // SPRITE
    bool flipX = false, flipY = false;   // SPRITE
    const TextLabel3D* label = nullptr;  // LABEL; valid for the frame it was collected in
};

class RenderList {
  public:
    // Everything enabled that the camera sees.
    static RenderList Collect(const Camera& camera);

    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 viewForward{0, 0, 1};
    glm::vec4 background{0, 0, 0, 1};
    Lighting lighting;
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;

    static Lighting DefaultLighting();
};

}  // namespace engine
