#pragma once
// One partner the trader may choose: the player's picture in a frame of the player's colour.
// A press names that player on OnTradeChoosePlayer. The template may add a label for the name.

#include "engine/core/Component.h"
#include "game/events/Channel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace aqar {

class PlayerBehavior;

class TradingToken : public engine::Component {
  public:
    TradingToken();

    engine::Image* tokenSR = nullptr;  // first image on the token, found at creation
    engine::Image* frameSR = nullptr;  // second image
    PlayerBehavior* player = nullptr;
    const Channel<>* OnTradeChoosePlayer = nullptr;
    engine::Text* nameText = nullptr;

    void Setup(PlayerBehavior* partner);
    void OnClick();

  protected:
    void Awake() override;
};

}  // namespace aqar
