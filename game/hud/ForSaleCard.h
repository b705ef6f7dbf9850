#pragma once
// The offer of an unowned deed to the player who landed on it: buy, auction or decline. A
// computer player answers inside SetupCard. A refused buy leaves the card waiting; a bought deed
// plays the buy animation and closes the card three seconds after the press.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/events/Channel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace aqar {

struct OnAuctionClickedEventData;
struct OnBuyEventData;
class PlayerBehavior;
class Property;
class PropertyCard;

class ForSaleCard : public engine::Component {
  public:
    ForSaleCard();
    engine::Text* rentText = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Button* auctionButton = nullptr;
    engine::Button* cancelButton = nullptr;
    PropertyCard* propertyCard = nullptr;
    engine::Handle<engine::GameObject> cardImage;
    Property* currentProperty = nullptr;
    PlayerBehavior* player = nullptr;
    std::function<void()> OnComplete;
    static constexpr float duration = 1.0f;
    const Channel<OnBuyEventData>* OnBuy = nullptr;
    const Channel<OnAuctionClickedEventData>* OnAuctionClicked = nullptr;

    void SetupCard(Property* property, PlayerBehavior* lander, std::function<void()> onComplete);
    void OnCancel();
    // The caption as typed in the template, before the price is appended.
    const std::string& caption() const { return caption_; }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void GetFields();
    void BuyPressed();
    void AuctionPressed();
    void ShowCard();
    void Finish();
    std::string caption_;
    bool finished_ = false;  // answered: later presses in the same frame do nothing
};

}  // namespace aqar
