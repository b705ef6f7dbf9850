#pragma once
// Builds the prototype's controls on its canvas: the roll and buy buttons, the auction panel
// with one bid button per player, a panel per player and the template of a panel's rows.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"

namespace aqar {

class AuctionManager2D;
class GameSystem;
class TowDPlayerHud;

class PrototypeHudBuilder {
  public:
    // Ten rows fit below a panel's name and balance; rows stand 20 units apart.
    static constexpr glm::vec2 kPanelSize{248, 260};
    static constexpr glm::vec2 kRowSize{240, 19};
    static constexpr glm::vec2 kAuctionSize{432, 184};

    struct TurnButtons {
        engine::Button* roll = nullptr;
        engine::Button* buy = nullptr;
    };

    // Centred in the board's inner rectangle.
    static TurnButtons MakeTurnButtons(engine::GameObject* board, GameSystem* gameSystem);
    static AuctionManager2D* MakeAuctionPanel(engine::GameObject* canvas, int playerCount);
    static TowDPlayerHud* MakePlayerPanel(engine::GameObject* canvas, int seat,
                                          GameSystem* gameSystem);
    static engine::Template RowTemplate();
    // Panels fill the corners: seats 0 and 1 on top, 2 and 3 below.
    static glm::vec2 PanelPosition(int seat);
};

}  // namespace aqar
