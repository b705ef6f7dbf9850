#pragma once
// One player's panel: token picture, a background that marks whose turn it is, and the balance.
// Matched to its player by playerName, which no label shows.

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/hud/SerializedPlayerHUD.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace aqar {

class PlayerBehavior;

class PlayerHUD : public engine::Component {
  public:
    engine::Image* token = nullptr;  // first image beneath the panel
    engine::Handle<engine::GameObject> background;
    std::string activeBackground = "round";
    std::string inactiveBackground = "round";
    // Tints that go with the two sprites, so the active panel stands out at a glance.
    glm::vec4 activeColor{1, 1, 1, 1};
    glm::vec4 inactiveColor{1, 1, 1, 0.35f};
    engine::Text* balanceText = nullptr;  // first label beneath the panel
    std::string playerName;

    void Setup(const PlayerBehavior& player);
    void Setup(const SerializedPlayerHUD& data);
    SerializedPlayerHUD GetData() const;
    void Activate();
    void Deactivate();
    void ChangeBalanceText(int amount);
    bool isActive() const { return active_; }

  protected:
    void Awake() override;

  private:
    void SetBackground(const std::string& sprite, bool active);
    bool active_ = false;
};

}  // namespace aqar
