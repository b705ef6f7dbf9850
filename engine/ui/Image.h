#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite by name (the renderer resolves names to pictures; "" is a plain rectangle, and
// "round" a rounded panel), tinted by colour, optionally mirrored and partly filled.
class Image : public Graphic {
  public:
    enum class FillMethod { NONE, HORIZONTAL, VERTICAL, RADIAL };
    // The edge a horizontal or vertical fill grows from: START is the left (bottom) edge, END
    // the right (top) one, as a bar in a right-to-left layout wants. A radial fill ignores it.
    enum class FillOrigin { START, END };
    std::string sprite;
    FillMethod fillMethod = FillMethod::NONE;
    float fillAmount = 1.0f;  // 0..1, used when fillMethod is not NONE
    FillOrigin fillOrigin = FillOrigin::START;
    bool flipX = false;
    bool flipY = false;
    float cornerRadius = 0;  // reference pixels
};

}  // namespace engine
