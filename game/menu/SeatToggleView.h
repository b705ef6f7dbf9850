#pragma once
// Shows a seat toggle's state: a knob under "لاعب" (person, off) or "حاسوب" (computer, on),
// faded while the toggle is locked. Read every frame, so any path that changes the toggle
// shows at once.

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

    void Refresh();

  protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
};

}  // namespace aqar
