/*
 * Keeps a value in a range and reports its changes. Drags and code both end in SetValue, which
 * clamps first and stays silent when the result equals the current value.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float Slider::Clamp(float v) const {
    if (std::isnan(v)) v = min_;
    v = std::fmin(std::fmax(v, min_), max_);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
    min_ = v;
    // A minimum above the maximum pulls the maximum along: 5 on a range of 0 to 1 gives 5 to 5,
    // and the value follows to 5.
    if (max_ < min_) max_ = min_;
    SetValue(value_);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    SetValue(value_);
}

void Slider::SetValue(float v) {
    const float clamped = Clamp(v);
    if (clamped == value_) return;
    value_ = clamped;
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
}

float Slider::normalizedValue() const {
    // An empty range gives 0 instead of dividing by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::OnDrag(glm::vec2 canvasPoint) {
    if (!interactable) return;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    const UiRect r = rt->CanvasRect();
    if (r.size().x <= 0) return;
    // Points past the ends count as the ends: on a rectangle from 100 to 300, 150 gives 0.25 and
    // 400 gives 1.
    const float t = std::fmin(std::fmax((canvasPoint.x - r.min.x) / r.size().x, 0.0f), 1.0f);
    SetValue(min_ + t * (max_ - min_));
}

}  // namespace engine
