#pragma once
// Light from far away along the object's forward (+Z) axis, like the sun, plus a soft light
// from the sky above and the ground below that keeps faces turned away from the sun readable.
// The renderer uses the first enabled one; with none it lights the scene from above.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class DirectionalLight : public Component {
  public:
    glm::vec3 color{1.0f, 0.97f, 0.92f};
    float intensity = 0.62f;
    glm::vec3 skyColor{0.50f, 0.52f, 0.58f};
    glm::vec3 groundColor{0.28f, 0.26f, 0.25f};
    bool shadows = true;

    static DirectionalLight* main();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
