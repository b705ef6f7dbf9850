/*
 * Leaves the current scene for the first one, by name.
 */
#include "game/menu/Navigation.h"

#include "engine/core/SceneManager.h"

namespace aqar {

void Navigation::ReturnToStart() {
    engine::SceneManager::LoadScene(kStartScene);
}

}  // namespace aqar
