#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A text label. It draws the code points it holds left to right: Arabic must be shaped into
// display order before it is set.
class Text : public Graphic {
  public:
    enum class Align { LEFT, CENTER, RIGHT };
    enum class VAlign { TOP, MIDDLE, BOTTOM };
    std::string text;
    float fontSize = 36;  // reference pixels
    Align align = Align::CENTER;
    VAlign valign = VAlign::MIDDLE;
    bool wrap = false;
    bool bold = false;
    Text() { raycastTarget = false; }
};

}  // namespace engine
