#pragma once
// Tells for three seconds how much rent goes to whom, then runs its completion action and
// closes. The rent itself is taken elsewhere, on the channel that brought the card up.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace aqar {

class Property;
class PropertyCard;

class RentCard : public engine::Component {
  public:
    engine::Text* infoText = nullptr;
    PropertyCard* propertyCard = nullptr;
    engine::Handle<engine::GameObject> cardImage;
    Property* currentProperty = nullptr;
    std::function<void()> OnComplete;
    static constexpr float showDuration = 3.0f;

    void SetupCard(Property* property, std::function<void()> onComplete);
    // The rent a visitor pays now: a quarter of the base rent when mortgaged, else by rung.
    static int RentShown(const Property& property);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void ShowCard();
    void ChangeInfoText(int rentAmount, const std::string& playerName);
    std::string tail_;  // the label's template text
};

}  // namespace aqar
