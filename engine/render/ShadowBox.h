#pragma once
// The box the sun's shadow map covers: what the camera sees of the solid scene, between the
// lowest and highest solid things in view, seen along the light and snapped to whole texels
// so shadows hold still while the camera pans.

#include <glm/glm.hpp>

namespace engine {

class Camera;
class RenderList;

class ShadowBox {
  public:
    // Light view-projection mapping that box to clip space; identity when nothing is solid.
    static glm::mat4 LightMatrix(const RenderList& list, const Camera& camera, int mapSize);
};

}  // namespace engine
