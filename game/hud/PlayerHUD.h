#pragma once
// One player's panel: token picture, a background that marks whose turn it is, the balance,
// the player's name, the number of deeds and a prison marker; a bankrupt player's panel goes
// grey and says so. Matched to its player by playerName.

#include <cstdint>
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

class GameManager;
class PlayerBehavior;

// What a panel tells beside the balance, read from the game each frame.
struct PlayerStanding {
    std::string name;
    int deeds = 0;
    bool inPrison = false;
    bool bankrupt = false;
    bool operator==(const PlayerStanding&) const = default;
};

class PlayerHUD : public engine::Component {
  public:
    engine::Image* token = nullptr;  // first image beneath the panel
    engine::Handle<engine::GameObject> background;
    std::string activeBackground = "round";
    std::string inactiveBackground = "round";
    // Tints that go with the two sprites, so the active panel stands out at a glance.
    glm::vec4 activeColor{1, 1, 1, 1};
    glm::vec4 inactiveColor{1, 1, 1, 0.35f};
    glm::vec4 bankruptColor{0.42f, 0.42f, 0.42f, 0.85f};
    engine::Text* balanceText = nullptr;  // first label beneath the panel
    engine::Text* nameText = nullptr;
    engine::Text* infoText = nullptr;  // deeds and prison
    std::string playerName;

    void Setup(const PlayerBehavior& player);
    void Setup(const SerializedPlayerHUD& data);
    SerializedPlayerHUD GetData() const;
    void Activate();
    void Deactivate();
    void ChangeBalanceText(int amount);
    // A click on the panel lists the player's deeds.
    void OnClicked();
    bool isActive() const { return active_; }
    const PlayerStanding& standing() const { return shown_; }
    PlayerBehavior* player() const { return player_.Get(); }

    static PlayerStanding StandingOf(const PlayerBehavior& player, const GameManager* game);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void SetBackground(const std::string& sprite, bool active);
    void Show(const PlayerStanding& standing);
    bool active_ = false;
    engine::Handle<PlayerBehavior> player_;
    engine::Handle<GameManager> game_;
    PlayerStanding shown_;
    bool shownOnce_ = false;
    static constexpr int kLookEveryQuietFrames = 30;
    std::uint64_t raisesSeen_ = 0;
    int quietFrames_ = 0;
};

}  // namespace aqar
