/*
 * Opens the seat selection scene by name when clicked.
 */
#include "game/menu/StartButton.h"

#include "engine/core/SceneManager.h"

namespace aqar {

void StartButton::OnClickStart() {
    engine::SceneManager::LoadScene(kSetupScene);
}

}  // namespace aqar
