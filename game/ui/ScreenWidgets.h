#pragma once
// Builders of the widgets the auction and trading screens are made of, in reference pixels.
// Captions given here are logical-order text and are shaped once, as the widget is made.

#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "game/ui/Palette.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace aqar {

class ScreenWidgets {
  public:
    // The palette's colours under the names the screens use.
    struct Colors {
        static constexpr glm::vec4 backdrop = palette::kScreenBackdrop;
        static constexpr glm::vec4 paper = palette::kPaper;
        static constexpr glm::vec4 ink = palette::kScreenInk;
        static constexpr glm::vec4 gold = palette::kScreenGold;
        static constexpr glm::vec4 go = palette::kGo;
        static constexpr glm::vec4 stop = palette::kScreenStop;
        static constexpr glm::vec4 act = palette::kScreenAct;
        static constexpr glm::vec4 white = palette::kWhite;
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
