#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace aqar {

// The material colour of an ownership marker. A square hands it from the marker it replaces
// to the next one, so every marker on a square stays in its owner's colour.
class MarkerMaterial : public engine::Component {
  public:
    MarkerMaterial() = default;
    explicit MarkerMaterial(glm::vec4 c) : color_(c) {}
    const glm::vec4& color() const { return color_; }
    // Wakes what shows the marker, so it takes the colour.
    void SetColor(glm::vec4 c) {
        color_ = c;
        gameObject()->WakeComponents();
    }

  protected:
    void Awake() override { gameObject()->WakeComponents(); }

  private:
    glm::vec4 color_{1.0f};
};

}  // namespace aqar
