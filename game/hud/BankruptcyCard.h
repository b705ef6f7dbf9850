#pragma once
// Names the player who has gone bankrupt for three seconds, then runs its completion action
// (the next player's turn opens there) and closes.

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace aqar {

class BankruptcyCard : public engine::Component {
  public:
    engine::Text* nameText = nullptr;
    static constexpr float showDuration = 3.0f;
    std::function<void()> onComplete;

    void Setup(const std::string& playerName, std::function<void()> complete);

  protected:
    void Start() override;
};

}  // namespace aqar
