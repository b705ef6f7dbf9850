#pragma once
// Shows a seat toggle's state: a knob under "لاعب" (person, off) or "حاسوب" (computer, on),
// faded while the toggle is locked. Read every frame, so any path that changes the toggle
// shows at once. A level switch ("عادي" / "قوي") names the seat's toggle as shownBy: it shows,
// and takes taps, only while that seat is a computer.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace aqar {

class SeatToggleView : public engine::Component {
  public:
    engine::Toggle* toggle = nullptr;
    engine::Image* face = nullptr;
    engine::RectTransform* knob = nullptr;
    engine::Text* personLabel = nullptr;
    engine::Text* computerLabel = nullptr;
    float personX = 0;  // the knob's x under each caption
    float computerX = 0;
    engine::Toggle* shownBy = nullptr;
    // When set, the knob takes onColor while the toggle is on and offColor while it is off.
    engine::Image* knobImage = nullptr;
    glm::vec4 onColor{1.0f};
    glm::vec4 offColor{1.0f};

    void Refresh();

  protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
};

}  // namespace aqar
