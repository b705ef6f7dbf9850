#pragma once
// Chooses the money one side gives: a slider from the template's minimum up to that player's
// balance less one, with plus and minus steps. Submit reports the amount on
// OnTradeMoneyChanged and closes; close reports nothing.

#include "engine/core/Component.h"
#include "game/events/Channel.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace aqar {

struct OnTradeMoneyChangedEventData;

class MoneySlider : public engine::Component {
  public:
    MoneySlider();

    engine::Text* amountText = nullptr;
    engine::Slider* slider = nullptr;
    engine::Image* fill = nullptr;  // the part of the track up to the value
    float amount = 0.0f;
    bool isTradee = false;
    const Channel<OnTradeMoneyChangedEventData>* onTradeMoneyChanged = nullptr;

    void Setup(float startAmount, float maxAmount, bool tradeeSide);
    // The slider's value-changed event calls it.
    void OnSliderValueChanged(float value);
    void OnPlus();
    void OnMinus();
    void OnSubmit();
    void OnClose();

  private:
    bool closed_ = false;
};

}  // namespace aqar
