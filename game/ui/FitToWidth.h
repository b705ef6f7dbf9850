#pragma once
// Shrinks its widget, about its pivot, while the canvas is narrower than the width its content
// was laid out for, so a row made for a wide screen stays whole on an upright one.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace aqar {

class FitToWidth : public engine::Component {
  public:
    float contentWidth = 0;  // reference pixels the content needs, margins included

  protected:
    void Update() override;

  private:
    glm::vec2 fittedFor_{0};  // the screen size of the last fit
};

}  // namespace aqar
