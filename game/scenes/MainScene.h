#pragma once
// The board scene "Main": the game manager with the players, the board and the dice below it.
// Components are added in the order they must be enabled: the players' listeners before the
// game manager's (one auction per choice), the game manager's before the HUD's (the fundraising
// manager exists before a computer's card confirms), and the players component last, since its
// creation step opens the first turn.

#include "game/content/ContentDefs.h"

namespace engine {
class SceneBuild;
}

namespace aqar {

// Builds the scene's objects into the scene being built (or the active scene).
void BuildMainScene(const BoardContent& content);
// The same build as steps of a scene load: the managers at once, then the board with the dice,
// the seats' templates with the camera, the HUD, and the players component last.
void AddMainSceneSteps(const BoardContent& content, engine::SceneBuild& build);
// Registers "Main" with a copy of the content; returns its build index.
int RegisterMainScene(const BoardContent& content);

}  // namespace aqar
