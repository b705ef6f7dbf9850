#pragma once
// Paints pictures from shapes given as signed distances (negative inside, in pixels), with
// smooth one-pixel edges, each shape laid over what is there. The built-in sprites are made
// with it, so they look sharp at any size they were painted at without shipping image files.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/SpriteImage.h"

namespace engine {

class SpritePainter {
  public:
    using Shape = std::function<float(glm::vec2 p)>;

    SpritePainter(int width, int height);

    // Lays colour over every pixel the shape covers; grow widens it (an outline, say).
    void Fill(const Shape& shape, glm::vec4 color, float grow = 0);
    SpriteImage Finish() const;

    // Distances for shapes in pixel coordinates (origin top-left, y down).
    static float Circle(glm::vec2 p, glm::vec2 centre, float radius);
    static float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius);
    static float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
    static float Polygon(glm::vec2 p, const std::vector<glm::vec2>& points);

  private:
    int width_, height_;
    std::vector<glm::vec4> pixels_;  // premultiplied while painting
};

}  // namespace engine
