#pragma once
// The picture a template shows on the screens: the sprite and tint of the first UI image an
// instance of it would carry. A player's token falls back to the pawn in the player's colour,
// so a seat whose picture object carries no image still shows who it is.

#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace aqar {

class PlayerBehavior;

class TokenPicture {
  public:
    struct Look {
        std::string sprite;
        glm::vec4 color{1.0f};
    };

    // Built under a disabled scratch object beneath host, so no component of it ever runs.
    static std::optional<Look> Read(const engine::Template& picture, engine::GameObject* host);
    static Look Of(const PlayerBehavior& player, engine::GameObject* host);
    static void Show(engine::Image* image, const Look& look);
};

}  // namespace aqar
