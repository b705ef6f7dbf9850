#pragma once
// Asks a player on the club square to pay the pass fee or, while allowed, to buy membership.
// A computer player answers inside Setup. A refused membership leaves the card waiting; a pass
// the balance cannot cover hands the debt to the board instead of giving the turn back.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/events/Channel.h"

namespace engine {
class Text;
}

namespace aqar {

class PlayerBehavior;

class ClubUI : public engine::Component {
  public:
    ClubUI();
    engine::Text* cardText = nullptr;
    engine::Template clubOptions;
    PlayerBehavior* player = nullptr;
    std::function<void()> OnDestroy;
    const Channel<>* onClubMembership = nullptr;
    static constexpr int passAmount = 50;
    static constexpr int membershipAmount = 100;

    void Setup(PlayerBehavior* visitor, bool canBeMemeber, std::function<void()> onDestroy);

  private:
    void SetupButtons(bool allowMembership);
    void OnPass();
    void OnMembership();
    bool finished_ = false;
};

}  // namespace aqar
