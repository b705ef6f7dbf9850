/*
 * Passes changes of a seat frame's two toggles up to the selector, stamped with the frame's index.
 * The selector is looked up once in Awake, and both handlers test it before use because it may be
 * absent or already destroyed.
 */
#include "game/menu/PlayerChooseFrame.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/menu/PlayerSelector.h"
#include "game/types/ComputerLevel.h"

namespace aqar {

void PlayerChooseFrame::Awake() {
    playerSelector = gameObject()->GetComponentInParent<PlayerSelector>();
}

void PlayerChooseFrame::OnToggleComputer(bool value) {
    if (!playerSelector || playerSelector->isDestroyed()) return;
    playerSelector->ToggleIsComputer(index, value);
}

void PlayerChooseFrame::OnToggleStrong(bool value) {
    if (!playerSelector || playerSelector->isDestroyed()) return;
    playerSelector->SetComputerLevel(index,
                                     value ? ComputerLevel::STRONG : ComputerLevel::STANDARD);
}

engine::Toggle* PlayerChooseFrame::toggle() const {
    return gameObject()->GetComponentInChildren<engine::Toggle>(true);
}

// Search order alone tells the toggles apart, so the level toggle must come after the computer
// toggle; a frame with one toggle gives null.
engine::Toggle* PlayerChooseFrame::levelToggle() const {
    std::vector<engine::Toggle*> toggles =
        gameObject()->GetComponentsInChildren<engine::Toggle>(true);
    return toggles.size() > 1 ? toggles[1] : nullptr;
}

}  // namespace aqar
