#pragma once
// A horizontal slider from minValue to maxValue. Dragging across its rectangle sets the value;
// every change is reported.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable {
  public:
    UiEvent<float> onValueChanged;
    bool wholeNumbers = false;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    // Range changes clamp the value (and report it when that moves it).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;

    void OnPointerDown(glm::vec2 canvasPoint) override { OnDrag(canvasPoint); }
    void OnDrag(glm::vec2 canvasPoint) override;

  private:
    float Clamp(float v) const;
    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine
