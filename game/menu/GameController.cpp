#include "game/menu/GameController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace aqar {

namespace {
engine::Handle<GameController> instance;
}

GameController* GameController::Instance() {
    GameController* live = instance.Get();
    return live && !live->isDestroyed() ? live : nullptr;
}

void GameController::Awake() {
    if (GameController* live = Instance(); live && live != this) {
        // The kept instance's loading screen went with the scene it came from: it takes this
        // visit's, or a second game would load behind no bar at all.
        if (!live->LoadingScreen) live->LoadingScreen = LoadingScreen;
        if (!live->LoadingBarFill) live->LoadingBarFill = LoadingBarFill;
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = HandleAs<GameController>();
    // Only a root survives a load; a nested hand-over is moved up first.
    if (gameObject()->GetParent()) gameObject()->SetParent(nullptr);
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void GameController::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void GameController::StartGame() {
    if (loading_) return;  // one load at a time
    loading_ = engine::SceneManager::LoadSceneAsync("Main");
    if (!loading_) return;
    if (auto* screen = LoadingScreen.Get()) screen->SetActive(true);
    if (auto* bar = LoadingBarFill.Get()) bar->fillAmount = 0.0f;
}

void GameController::ToggleIsComputer(int index, bool value) {
    if (index < 0 || index >= static_cast<int>(players.size())) return;
    players[static_cast<std::size_t>(index)] = value;
}

void GameController::SetComputerLevel(int index, ComputerLevel level) {
    if (index < 0 || index >= static_cast<int>(players.size())) return;
    if (computerLevels.size() < players.size())
        computerLevels.resize(players.size(), ComputerLevel::STANDARD);
    computerLevels[static_cast<std::size_t>(index)] = level;
}

ComputerLevel GameController::LevelOf(int index) const {
    if (index < 0 || index >= static_cast<int>(computerLevels.size()))
        return ComputerLevel::STANDARD;
    return computerLevels[static_cast<std::size_t>(index)];
}

void GameController::Update() {
    if (!loading_) return;
    // The engine stops at 0.9 until it activates the scene, so the bar fills just before.
    if (auto* bar = LoadingBarFill.Get())
        bar->fillAmount = std::clamp(loading_->progress() / 0.9f, 0.0f, 1.0f);
    if (loading_->isDone()) loading_.reset();
}

}  // namespace aqar
