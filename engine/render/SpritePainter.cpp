/*
 * Paints by sampling distance functions at pixel centres. Fill turns each distance into coverage
 * and blends the colour into a premultiplied float buffer, so the order of calls decides what lies
 * on top. Finish converts a copy to straight-alpha bytes and leaves the buffer as it was.
 */
#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Sizes below 1 become 1, so Finish has at least one pixel to return.
SpritePainter::SpritePainter(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), glm::vec4(0)) {}

void SpritePainter::Fill(const Shape& shape, glm::vec4 color, float grow) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float d = shape({x + 0.5f, y + 0.5f}) - grow;
            // A centre right on the edge gets half cover, 0.5 pixels inside full and 0.5 outside
            // none. Subtracting grow first moves that edge outwards.
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover <= 0) continue;
            const float a = color.a * cover;
            glm::vec4& dst = pixels_[static_cast<size_t>(y) * width_ + x];
            dst = glm::vec4(glm::vec3(color) * a, a) + dst * (1.0f - a);
        }
    }
}

SpriteImage SpritePainter::Finish() const {
    SpriteImage image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const glm::vec4 p = pixels_[i];
        const glm::vec3 straight = p.a > 0 ? glm::vec3(p) / p.a : glm::vec3(0);
        // Adding 0.5 makes the cast round to nearest: 0.5 becomes 128, and 1 stays at 255.
        const glm::vec4 out = glm::clamp(glm::vec4(straight, p.a), 0.0f, 1.0f) * 255.0f + 0.5f;
        for (int c = 0; c < 4; ++c) image.rgba[i * 4 + c] = static_cast<std::uint8_t>(out[c]);
    }
    return image;
}

float SpritePainter::Circle(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float SpritePainter::RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const glm::vec2 q = glm::abs(p - centre) - half + radius;
    // The first term measures outside the inner box, the second inside it. With half (10, 4),
    // radius 2 and p 13 to the right of centre, q is (5, -2) and the result 5 + 0 - 2 = 3.
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SpritePainter::Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    // Clamping h rounds the ends; a segment of no length becomes a circle around a.
    const float h = len2 > 0 ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h) - radius;
}

float SpritePainter::Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
    if (v.size() < 3) return 1e9f;
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        // The floor on the divisor keeps repeated points from dividing by zero.
        const float t = std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-12f), 0.0f, 1.0f);
        const glm::vec2 b = w - e * t;
        d = std::min(d, glm::dot(b, b));
        // Crossing count decides inside or outside (even-odd).
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

}  // namespace engine
