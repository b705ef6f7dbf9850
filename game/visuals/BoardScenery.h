#pragma once
// What surrounds the squares: the board they are set in with the game's name in the middle,
// the table it lies on, and the sun that lights and shadows the whole scene.

#include <vector>

#include "game/board/BoardLayout.h"

namespace engine {
class GameObject;
}

namespace aqar {

class BoardScenery {
  public:
    // Under parent, sized to the squares' layout (which is centred on parent's origin).
    static void Build(engine::GameObject& parent, const std::vector<SquarePlacement>& placements);
};

}  // namespace aqar
