#pragma once
// The menu's hand-over to the board scene: the seat list (true = computer seat) on an object
// that survives scene loads. Only the first live instance counts; later copies remove
// themselves at creation, handing it their loading screen when its own is gone.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/types/ComputerLevel.h"

namespace engine {
class AsyncOperation;
class GameObject;
}  // namespace engine

namespace aqar {

class GameController : public engine::Component {
  public:
    // The live instance, or null.
    static GameController* Instance();

    engine::Handle<engine::GameObject> LoadingScreen;
    engine::Handle<engine::Image> LoadingBarFill;  // its fill amount shows the progress
    std::vector<bool> players{false, false};
    // The strategy of each seat's computer, in seat order (the standard one beyond the list).
    std::vector<ComputerLevel> computerLevels;

    // Loads "Main" in the background behind the loading screen.
    void StartGame();
    // Out-of-range seats are ignored.
    void ToggleIsComputer(int index, bool value);
    // Out-of-range seats are ignored.
    void SetComputerLevel(int index, ComputerLevel level);
    // The level of a seat's computer; STANDARD when none was set.
    ComputerLevel LevelOf(int index) const;
    bool isLoading() const { return static_cast<bool>(loading_); }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<engine::AsyncOperation> loading_;
};

}  // namespace aqar
