#pragma once
// Rendered text as plain pixels, so the renderer can upload it however it draws: rows top to
// bottom, 4 bytes a pixel in R, G, B, A order, straight (not premultiplied) alpha.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct TextColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const TextColor&) const = default;
};

enum class TextAlign { LEFT, CENTER, RIGHT };

struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    size_t ByteSize() const { return rgba.size(); }
    const std::uint8_t* Pixel(int x, int y) const {
        return rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4;
    }
};

}  // namespace engine
