#include "game/trading/MoneySlider.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/events/Channels.h"
#include "game/events/EventData.h"
#include "game/events/GameEvent.h"
#include "game/trading/AmountText.h"
#include "game/ui/FixArabicText.h"

namespace aqar {

MoneySlider::MoneySlider() : onTradeMoneyChanged(&Channels::OnTradeMoneyChanged) {}

void MoneySlider::Setup(float startAmount, float maxAmount, bool tradeeSide) {
    isTradee = tradeeSide;
    if (!slider) return;
    // A balance of 0 or less would give a maximum below the minimum, and the slider would then
    // offer negative money, which moves money the wrong way. The range stays at the minimum.
    slider->SetMaxValue(std::max(maxAmount, slider->minValue()));
    slider->SetValue(startAmount);
    // The slider reports only changes; the label and amount follow the value it settled on.
    OnSliderValueChanged(slider->value());
}

void MoneySlider::OnSliderValueChanged(float value) {
    amount = value;
    if (amountText) amountText->text = FixArabicText::Digits(AmountText::Format(value));
    if (fill && slider) fill->fillAmount = slider->normalizedValue();
}

void MoneySlider::OnPlus() {
    if (slider) slider->SetValue(slider->value() + 1.0f);
}

void MoneySlider::OnMinus() {
    if (slider) slider->SetValue(slider->value() - 1.0f);
}

void MoneySlider::OnSubmit() {
    if (closed_) return;
    auto data = std::make_shared<OnTradeMoneyChangedEventData>();
    data->isTradee = isTradee;
    data->amount = amount;
    Raise(onTradeMoneyChanged, this, data);
    OnClose();
}

void MoneySlider::OnClose() {
    closed_ = true;
    engine::GameObject::Destroy(gameObject());
}

}  // namespace aqar
