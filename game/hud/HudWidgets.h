#pragma once
// Small builders of the HUD's widgets, so every card shares one look: rounded panels, large
// labels, buttons with a caption. Positions and sizes are reference pixels (1920x1080) from the
// anchor; fixed Arabic captions get a FixArabicText so they are shaped once at creation.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace aqar::hud {

namespace palette {
inline constexpr glm::vec4 kInk{0.12f, 0.13f, 0.16f, 1.0f};
inline constexpr glm::vec4 kPaper{0.98f, 0.96f, 0.91f, 1.0f};
inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.45f};
inline constexpr glm::vec4 kGo{0.18f, 0.62f, 0.34f, 1.0f};
inline constexpr glm::vec4 kStop{0.80f, 0.24f, 0.22f, 1.0f};
inline constexpr glm::vec4 kCalm{0.20f, 0.45f, 0.80f, 1.0f};
inline constexpr glm::vec4 kGold{0.93f, 0.69f, 0.13f, 1.0f};
inline constexpr glm::vec4 kMuted{0.55f, 0.55f, 0.58f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace palette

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
