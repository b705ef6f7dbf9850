#pragma once
// Names the winner and stays until its leave button, which drops the menu's hand-over and goes
// back to the first scene.

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace aqar {

class PlayerBehavior;

class WinnerCard : public engine::Component {
  public:
    engine::Text* playerName = nullptr;
    std::function<void()> OnComplete;  // kept, never run

    void Setup(const PlayerBehavior* winner, std::function<void()> onComplete);
    void OnLeave();

  private:
    bool left_ = false;
};

}  // namespace aqar
