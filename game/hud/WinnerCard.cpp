/*
 * Shows the winner's name and handles leaving the finished game.
 */
#include "game/hud/WinnerCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/menu/GameController.h"
#include "game/players/PlayerBehavior.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

void WinnerCard::Setup(const PlayerBehavior* winner, std::function<void()> onComplete) {
    OnComplete = std::move(onComplete);
    // Seat names are Arabic: drawn unshaped they would read backwards and unjoined.
    if (playerName && winner) FixArabicText::SetShaped(*playerName, winner->playerName);
}

void WinnerCard::OnLeave() {
    // A second click must not start the scene load again.
    if (left_) return;
    left_ = true;
    // Destroyed before the load, so the old hand-over is not carried into the first scene; it may
    // also be absent.
    if (GameController* handOver = GameController::Instance())
        engine::GameObject::Destroy(handOver->gameObject());
    engine::SceneManager::LoadScene(0);
}

}  // namespace aqar
