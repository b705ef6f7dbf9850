#pragma once
// Small builders for the prototype's flat widgets, in reference pixels of its canvas.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace aqar {

class PrototypeWidgets {
  public:
    static engine::GameObject* Rect(const std::string& name, engine::GameObject* parent,
                                    glm::vec2 position, glm::vec2 size,
                                    glm::vec2 anchor = {0.5f, 0.5f});
    // Decorative: it does not catch the pointer.
    static engine::Image* Panel(const std::string& name, engine::GameObject* parent,
                                glm::vec2 position, glm::vec2 size, glm::vec4 color,
                                glm::vec2 anchor = {0.5f, 0.5f});
    static engine::Text* Label(const std::string& name, engine::GameObject* parent,
                               glm::vec2 position, glm::vec2 size, const std::string& text,
                               float fontSize, glm::vec4 color = {1, 1, 1, 1},
                               glm::vec2 anchor = {0.5f, 0.5f});
    static engine::Button* Button(const std::string& name, engine::GameObject* parent,
                                  glm::vec2 position, glm::vec2 size, const std::string& caption,
                                  float fontSize, glm::vec2 anchor = {0.5f, 0.5f});
    // Dark or light text, whichever reads on that background.
    static glm::vec4 TextOn(glm::vec4 background);
};

}  // namespace aqar
