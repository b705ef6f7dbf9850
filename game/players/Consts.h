#pragma once
// The per-seat templates of the board scene: tokens for the players' set-up and panels for the
// HUD. The lists it hands out are new on every call and follow the seat order of PlayerType.

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace aqar {

class Consts : public engine::Component {
  public:
    glm::vec4 red{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 green{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 purple{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 blue{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Template redPlayer;
    engine::Template greenPlayer;
    engine::Template bluePlayer;
    engine::Template purplePlayer;
    engine::Template redHud;
    engine::Template greenHud;
    engine::Template blueHud;
    engine::Template purpleHud;

    // Red, purple, green, blue: not the declaration order.
    std::vector<engine::Template> GetPlayerObjects() const;
    std::vector<engine::Template> GetPlayerHuds() const;
};

}  // namespace aqar
