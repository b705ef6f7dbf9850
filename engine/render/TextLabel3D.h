#pragma once
// A line (or '\n'-separated lines) of text in the world, on the object's XY plane facing -Z
// like a SpriteRenderer. The text is drawn as it stands, left to right: shape Arabic first.
// The renderer draws each distinct string once into a texture and reuses it, so an unchanged
// label costs no new texture; colour is applied when drawing and is not part of that key.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/text/TextBitmap.h"

namespace engine {

class TextLabel3D : public Component {
  public:
    // Pixels per em of the texture a label is drawn into.
    static constexpr int kRasterSize = 64;

    TextLabel3D() = default;
    TextLabel3D(std::string shaped, float size, glm::vec4 tint = {0, 0, 0, 1})
        : text(std::move(shaped)), fontSize(size), color(tint) {}

    std::string text;
    float fontSize = 0.25f;  // world units per em
    glm::vec4 color{0, 0, 0, 1};
    // Where the object's origin lies on the text: its left end, centre or right end; the
    // block is centred vertically. Lines of a block align the same way.
    TextAlign align = TextAlign::CENTER;
    float maxWidth = 0;  // world units; wider text is shrunk to fit. 0: no limit
    bool bold = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
