#pragma once
// Shows a drawn luck or court card on its background for its show duration, then runs its
// completion action (the HUD carries out the card there) and closes.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/types/CardEnums.h"

namespace engine {
class Text;
}

namespace aqar {

class ChanceCardUI : public engine::Component {
  public:
    engine::Text* cardText = nullptr;
    engine::Handle<engine::GameObject> luckBG;
    engine::Handle<engine::GameObject> courtBG;
    float showDuration = 2.0f;
    std::function<void()> OnComplete;

    void Setup(const std::string& text, Chance_Card_type type, std::function<void()> onComplete);
    // Unshaped; nothing in the game calls it.
    void ChangeText(const std::string& text);

  protected:
    void Start() override;
};

// A bare text card that the game never creates.
class CourtCardUI : public engine::Component {
  public:
    engine::Text* cardText = nullptr;
    void ChangeText(const std::string& text);
};

}  // namespace aqar
