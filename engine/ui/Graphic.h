#pragma once
// Something a canvas draws: a colour and whether it catches the pointer.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic : public Component {
  public:
    glm::vec4 color{1, 1, 1, 1};
    bool raycastTarget = true;
    RectTransform* rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }
};

}  // namespace engine
