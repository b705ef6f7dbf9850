#pragma once
// The world box that holds every square of a board, for framing it with the camera. Squares
// are unit boxes placed, turned and scaled by their placement, as the board builder makes them.

#include <vector>

#include <glm/vec3.hpp>

#include "game/board/BoardLayout.h"
#include "game/content/ContentDefs.h"

namespace aqar {

struct BoardBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 centre() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }

    // An empty list gives an empty box at the origin.
    static BoardBounds FromLayout(const std::vector<SquarePlacement>& placements);
    // The board that BoardBuilder lays out for this content, with its object at the origin.
    static BoardBounds FromContent(const BoardContent& content);
};

}  // namespace aqar
