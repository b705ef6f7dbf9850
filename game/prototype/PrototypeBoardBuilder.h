#pragma once
// Builds the flat board on the prototype's canvas: a rectangle of square widgets in board
// order, the players' token templates and the frog, all placed by world position.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/prototype/PrototypeContent.h"

namespace aqar {

class BoardManager;
class PlayerManager;
class PropertyManager;
class frog;

class PrototypeBoardBuilder {
  public:
    // The largest board, in canvas pixels, and where its centre sits from the canvas centre.
    static constexpr glm::vec2 kBoardArea{432, 288};
    static constexpr glm::vec2 kBoardCentre{0, 92};

    struct Result {
        engine::GameObject* boardObject = nullptr;
        BoardManager* board = nullptr;
        PlayerManager* players = nullptr;
        frog* frogMover = nullptr;
        float unitPixels = 1;
    };

    static Result Build(const PrototypeContent& content, const PropertyManager& properties,
                        engine::GameObject* canvas);
    static engine::Template TokenTemplate(const std::string& unitName, int seat, glm::vec2 worldMin,
                                          float unitPixels);
    static glm::vec4 TokenColor(int seat);
};

}  // namespace aqar
