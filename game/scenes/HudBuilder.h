#pragma once
// The HUD of the board scene: a canvas at 1920x1080 reference pixels carrying the HUD manager,
// its 23 listeners in position order, the scene's game UI (turn buttons bound to the game
// manager's commands, then the roll button), the GameUI template for rebuilds, every card
// template, and the four panel templates it puts on consts.
//
// Call it while the Main scene is built, after the game manager's listeners are attached (the
// game manager must hear OnStartFundraising first) and before the players component is added
// (its creation step announces the seats and opens the first turn, which the HUD must hear).

namespace aqar {

class Consts;
class GameManager;
class HUDManager;

HUDManager* BuildHud(GameManager& gameManager, Consts& consts);

}  // namespace aqar
