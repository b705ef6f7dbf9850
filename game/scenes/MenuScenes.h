#pragma once
// The menu scenes: "Start" with its start control, and "Setup", where two to four seats are
// chosen and the board scene is loaded in the background behind a loading bar. "Setup" holds
// the GameController that carries the seats over to the board scene.

namespace aqar {

// Builds each scene's objects into the scene being built (or the active scene).
void BuildStartScene();
void BuildSetupScene();
// Registers "Start", then "Setup". Call it before any other scene so that "Start" gets build
// index 0, the scene the winner card returns to; returns the index of "Start".
int RegisterMenuScenes();

}  // namespace aqar
