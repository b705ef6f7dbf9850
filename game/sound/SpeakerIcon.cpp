/*
 * Paints the two speaker pictures from geometric tests instead of loading them. Ensure registers a
 * painter under each name; the painter asks OnPicture or OffPicture, which runs Paint once and
 * keeps the result. Paint turns a yes-or-no shape test into smooth alpha, and the shapes use pixel
 * coordinates on the 128 by 128 canvas.
 */
#include "game/sound/SpeakerIcon.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/render/SpriteImage.h"
#include "engine/render/SpriteLibrary.h"

namespace aqar {

namespace {
constexpr int kSize = 128;
constexpr int kSamples = 4;  // per axis, for smooth edges

// Left of the directed edge a -> b (y grows downwards).
bool Inside(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0;
}

bool Speaker(glm::vec2 p) {
    // The box reaches x 46 and the cone starts at x 44, so the two overlap without a seam.
    if (p.x >= 16 && p.x <= 46 && p.y >= 46 && p.y <= 82) return true;
    // The corners run clockwise on screen, which makes all four edge tests non-negative inside the
    // cone; the reverse order would reject its interior.
    const glm::vec2 a{44, 46}, b{74, 18}, c{74, 110}, d{44, 82};
    return Inside(p, a, b) && Inside(p, b, c) && Inside(p, c, d) && Inside(p, d, a);
}

bool Waves(glm::vec2 p) {
    const glm::vec2 v = p - glm::vec2(70, 64);
    const float r = glm::length(v);
    // Keeps a wedge opening to the right, a little over 45 degrees either side of the horizontal,
    // so the rings become arcs.
    if (v.x <= 0 || std::abs(v.y) > v.x * 1.1f) return false;
    return (r >= 24 && r <= 33) || (r >= 43 && r <= 52);
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    // Clamping t measures to the nearer end beyond the segment, which rounds the strokes' ends.
    // The two ends must differ, or this divides by zero.
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

bool Cross(glm::vec2 p) {
    const glm::vec2 c{100, 64};
    return SegmentDistance(p, c + glm::vec2(-15, -15), c + glm::vec2(15, 15)) <= 5.5f ||
           SegmentDistance(p, c + glm::vec2(-15, 15), c + glm::vec2(15, -15)) <= 5.5f;
}

// The shape is called sixteen times a pixel: a template, so the call is inlined.
template <class Shape>
engine::SpriteImage Paint(const Shape& shape) {
    engine::SpriteImage image;
    image.width = image.height = kSize;
    // Every byte starts at 255, so the colour stays white and only alpha is written below.
    image.rgba.assign(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += shape({x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples});
            // Alpha is the share of the 16 samples that hit: 8 hits give 255 * 8 / 16 = 127.
            image.rgba[(static_cast<std::size_t>(y) * kSize + x) * 4 + 3] =
                static_cast<std::uint8_t>(255 * hits / (kSamples * kSamples));
        }
    }
    return image;
}

const engine::SpriteImage& OnPicture() {
    static const engine::SpriteImage image =
        Paint([](glm::vec2 p) { return Speaker(p) || Waves(p); });
    return image;
}

const engine::SpriteImage& OffPicture() {
    static const engine::SpriteImage image =
        Paint([](glm::vec2 p) { return Speaker(p) || Cross(p); });
    return image;
}
}  // namespace

void SpeakerIcon::Ensure() {
    if (!engine::SpriteLibrary::Contains(kOn))
        engine::SpriteLibrary::AddPainted(std::string(kOn), [] { return OnPicture(); });
    if (!engine::SpriteLibrary::Contains(kOff))
        engine::SpriteLibrary::AddPainted(std::string(kOff), [] { return OffPicture(); });
}

}  // namespace aqar
