#pragma once
// A picture as plain pixels: rows top to bottom, R, G, B, A bytes, straight alpha.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct SpriteImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool valid() const {
        return width > 0 && height > 0 &&
               rgba.size() ==
                   static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
    const std::uint8_t* Pixel(int x, int y) const {
        return rgba.data() +
               (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
    }
};

}  // namespace engine
