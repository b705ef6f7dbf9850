#include "game/menu/PlayerChooseFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/menu/PlayerSelector.h"

namespace aqar {

void PlayerChooseFrame::Awake() {
    playerSelector = gameObject()->GetComponentInParent<PlayerSelector>();
}

void PlayerChooseFrame::OnToggleComputer(bool value) {
    if (!playerSelector || playerSelector->isDestroyed()) return;
    playerSelector->ToggleIsComputer(index, value);
}

engine::Toggle* PlayerChooseFrame::toggle() const {
    return gameObject()->GetComponentInChildren<engine::Toggle>(true);
}

}  // namespace aqar
