#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite by name (the renderer resolves names to pictures; "" is a plain rectangle, and
// "round" a rounded panel), tinted by colour, optionally mirrored and partly filled.
class Image : public Graphic {
  public:
    enum class FillMethod { NONE, HORIZONTAL, VERTICAL, RADIAL };
    std::string sprite;
    FillMethod fillMethod = FillMethod::NONE;
    float fillAmount = 1.0f;  // 0..1, used when fillMethod is not NONE
    bool flipX = false;
    bool flipY = false;
    float cornerRadius = 0;  // reference pixels
};

}  // namespace engine
