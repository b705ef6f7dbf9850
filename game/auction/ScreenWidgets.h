#pragma once
// Builders of the widgets the auction and trading screens are made of, in reference pixels.
// Captions given here are logical-order text and are shaped once, as the widget is made.

#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace aqar {

class ScreenWidgets {
  public:
    struct Colors {
        static constexpr glm::vec4 backdrop{0.04f, 0.06f, 0.11f, 0.72f};
        static constexpr glm::vec4 paper{0.98f, 0.96f, 0.91f, 1.0f};
        static constexpr glm::vec4 ink{0.13f, 0.14f, 0.18f, 1.0f};
        static constexpr glm::vec4 gold{0.97f, 0.74f, 0.18f, 1.0f};
        static constexpr glm::vec4 go{0.18f, 0.62f, 0.34f, 1.0f};
        static constexpr glm::vec4 stop{0.82f, 0.24f, 0.24f, 1.0f};
        static constexpr glm::vec4 act{0.19f, 0.42f, 0.84f, 1.0f};
        static constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
    };

    // An object with a rect, its pivot on the anchor.
    static engine::GameObject* Box(engine::GameObject* parent, std::string name, glm::vec2 pos,
                                   glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f});
    // An object that fills its parent.
    static engine::GameObject* Fill(engine::GameObject* parent, std::string name);
    static engine::Image* Picture(engine::GameObject* parent, std::string name, glm::vec2 pos,
                                  glm::vec2 size, std::string sprite, glm::vec4 color,
                                  glm::vec2 anchor = {0.5f, 0.5f});
    // A label; logical Arabic is shaped here, digits and Latin text stay as they are.
    static engine::Text* Label(engine::GameObject* parent, std::string name, glm::vec2 pos,
                               glm::vec2 size, std::string_view logical, float fontSize,
                               glm::vec4 color = Colors::ink, glm::vec2 anchor = {0.5f, 0.5f});
    // A rounded button with a caption; onClick may be empty (wired later by its owner).
    static engine::Button* Button(engine::GameObject* parent, std::string name, glm::vec2 pos,
                                  glm::vec2 size, std::string_view caption, glm::vec4 color,
                                  std::function<void()> onClick = {},
                                  glm::vec2 anchor = {0.5f, 0.5f});
    // The full-screen shade behind a modal window; it also keeps taps off the board.
    static engine::Image* Backdrop(engine::GameObject* parent);
};

}  // namespace aqar
