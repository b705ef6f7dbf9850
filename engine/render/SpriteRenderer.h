#pragma once
// A picture from the SpriteLibrary on a quad in the object's XY plane, facing -Z (a camera
// with the same rotation sees it the right way round), centred on the object. Tinted by
// colour, optionally mirrored; seen from both sides, never shaded.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class SpriteRenderer : public Component {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string name, glm::vec4 tint = glm::vec4(1))
        : sprite(std::move(name)), color(tint) {}

    std::string sprite;
    glm::vec4 color{1};
    bool flipX = false;
    bool flipY = false;
    glm::vec2 size{1, 1};  // world units, before the object's scale

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
