#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace aqar {

// The material colour of an ownership marker. A square hands it from the marker it replaces
// to the next one, so every marker on a square stays in its owner's colour.
class MarkerMaterial : public engine::Component {
  public:
    MarkerMaterial() = default;
    explicit MarkerMaterial(glm::vec4 c) : color(c) {}
    glm::vec4 color{1.0f};
};

}  // namespace aqar
