#pragma once
// Draws a 2D body on the flat board: each frame its widget is placed where the body stands,
// world units mapped to board pixels (the world's lower-left corner at the centre of the
// board's lower-left square), plus a fixed offset so tokens on one square stay apart.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace aqar {

class TokenView : public engine::Component {
  public:
    engine::Rigidbody2D* rb = nullptr;
    glm::vec2 worldMin{0};
    float unitPixels = 1;
    glm::vec2 pixelOffset{0};

    static glm::vec2 ToBoardPixels(glm::vec2 world, glm::vec2 worldMin, float unitPixels);
    glm::vec2 BoardPixels(glm::vec2 world) const;
    void Refresh();

  protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
};

}  // namespace aqar
