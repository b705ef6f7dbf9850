#pragma once
// Small builders of the HUD's widgets, so every card shares one look: rounded panels, large
// labels, buttons with a caption. Positions and sizes are reference pixels (1920x1080) from the
// anchor; fixed Arabic captions get a FixArabicText so they are shaped once at creation.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "game/ui/Palette.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace aqar::hud {

// The palette under the name the HUD's builders and cards use.
namespace palette = aqar::palette;

// An empty widget (RectTransform only).
engine::GameObject* Box(const std::string& name, engine::GameObject* parent, glm::vec2 position,
                        glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f});
// A widget filling its parent.
engine::GameObject* Fill(const std::string& name, engine::GameObject* parent);
// A rounded, coloured panel.
engine::Image* Panel(const std::string& name, engine::GameObject* parent, glm::vec2 position,
                     glm::vec2 size, glm::vec4 color, float cornerRadius = 28.0f,
                     glm::vec2 anchor = {0.5f, 0.5f});
// A label; fixedArabic marks a caption typed in a template (shaped once at creation).
engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text,
                    glm::vec2 position, glm::vec2 size, float fontSize,
                    glm::vec4 color = palette::kInk, bool fixedArabic = true);
// A rounded button with its caption as a child label.
engine::Button* MakeButton(const std::string& name, engine::GameObject* parent,
                           const std::string& caption, glm::vec2 position, glm::vec2 size,
                           glm::vec4 color, glm::vec2 anchor = {0.5f, 0.5f});
// Greys a button out and makes it ignore presses, for a choice not offered yet.
void Unavailable(engine::Button& button);

}  // namespace aqar::hud
