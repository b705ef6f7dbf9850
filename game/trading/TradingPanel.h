#pragma once
// One side of an offer: the player's picture, balance and colour, the deeds that side gives
// (rows toggled by touches on that player's squares) and the money, chosen on a slider that
// the money button opens. The money button stops working once the offer is validated.

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/events/ListenerTable.h"

#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace aqar {

class GameEventListener;
class PlayerBehavior;
class SquareBehavior;
class TradingPropertyList;

class TradingPanel : public engine::Component {
  public:
    // The listener fields in position order, for the builder and the set-up.
    static ListenerTable<TradingPanel> Listeners();
    engine::Template moneySlider;
    engine::Image* background = nullptr;
    engine::GameObject* tokenParent = nullptr;
    engine::Text* playerBalance = nullptr;
    engine::Text* moneyText = nullptr;
    engine::GameObject* moneyButton = nullptr;  // a button with an image
    TradingPropertyList* itemsList = nullptr;
    PlayerBehavior* player = nullptr;
    engine::GameObject* token = nullptr;
    float amount = 0.0f;
    bool isTradee = false;
    GameEventListener* onTouchedListener = nullptr;
    GameEventListener* onTradeMoneyChangedListener = nullptr;
    GameEventListener* onMakeOfferValidatedListener = nullptr;

    void Setup(PlayerBehavior* sidePlayer, bool tradeeSide = false);
    void SetColor(glm::vec4 color);
    void InsertToken(const engine::Template& tokenImage, bool tradeeSide);
    void SetBalance(int balance);
    void OnMoneyButtonClick();
    void AddProperty(SquareBehavior* square);
    void OnMoneyChanged(float newAmount);

  protected:
    void Awake() override;

  private:
    void SetupListeners();
    void DisableMoneyButton();
};

}  // namespace aqar
