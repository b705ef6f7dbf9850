#pragma once
// One player and its token. Every balance change after set-up goes through ChangeBalance and is
// announced; Step animates a path in game time and announces the landing after landDuration.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "game/board/BoardMovment.h"
#include "game/events/Channel.h"
#include "game/types/PlayerType.h"

namespace aqar {

struct OnForceReduceBalanceEventData;
struct PlayerLandedEventData;

class PlayerBehavior : public engine::Component {
  public:
    PlayerBehavior();
    ~PlayerBehavior() override;

    float jumpPower = 1.0f;
    int numberOfJumps = 1;
    float duration = 0.3f;                     // seconds per square, per corner turn and per slide
    engine::Ease ease = engine::Ease::LINEAR;  // of a whole move and of a slide
    int currentSquare = 0;                     // destination while a move is running
    int index = 0;
    bool isDead = false;
    int jailCards = 0;
    static inline float landDuration = 1.0f;  // shared by every token
    engine::Template tokenImage;
    engine::Template Flag;
    int balance = 0;
    std::string playerName = "Player";
    glm::vec4 playerColor{1.0f, 1.0f, 1.0f, 1.0f};
    PlayerType playerType = PlayerType::RED;
    bool isComputer = false;

    const Channel<PlayerLandedEventData>* onPlayerLanded = nullptr;
    const Channel<std::int32_t>* onBalanceChanged = nullptr;
    const Channel<OnForceReduceBalanceEventData>* onForceReduceBalance = nullptr;
    const Channel<std::string>* Alert = nullptr;

    // Sets the balance to amount (absolute) and announces it.
    void ChangeBalance(int amount);
    // Pays only when amount is strictly below the balance; otherwise alerts and returns false.
    bool TryReduceBalance(int amount);
    // Hands a payment that may not be refused to the board.
    void ForceReduceBalance(int amount);
    void IncreaseBalance(int amount);
    void GiveJailCard();
    void TakeJailCard();
    void Bankrupt();
    void SetComputerStatus(bool computer);

    // Animates the token along the path; currentSquare takes the last step's square at once.
    void Step(const std::vector<BoardMovment>& jumpPositions);
    // Glides the token to position; no landing, currentSquare unchanged.
    void Slide(glm::vec3 position);
    // True while a Step or Slide is still animating.
    bool isMoving() const;

  private:
    void Track(const engine::Tween& move);
    std::vector<engine::Tween> moves_;
};

// The sender of a raise as the token it is on whose behalf, or nullptr.
inline PlayerBehavior* AsPlayer(engine::Component* sender) {
    return SenderAs<PlayerBehavior>(sender);
}

}  // namespace aqar
