#pragma once
// How a surface is drawn: a colour (multiplied into the mesh's vertex colours where they take
// a tint), an optional sprite as texture, and whether light shades it. An alpha below 1 makes
// the surface see-through; such surfaces are drawn after the solid ones, back to front.

#include <string>

#include <glm/glm.hpp>

namespace engine {

class Material {
  public:
    Material() = default;
    explicit Material(glm::vec4 c) : color(c) {}

    glm::vec4 color{1};
    std::string texture;     // a sprite name; empty: none
    bool unlit = false;      // shown in its own colours, as if it gave light
    float specular = 0.15f;  // strength of the highlight, 0 for a matte surface

    bool transparent() const { return color.a < 1.0f; }
    bool operator==(const Material&) const = default;
};

}  // namespace engine
