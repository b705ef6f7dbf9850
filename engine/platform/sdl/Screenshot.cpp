/*
 * Copies the back buffer into an RGBA image in memory and encodes such an image as a PNG file.
 * Capture returns its default image for an empty size, and WritePng checks valid() before
 * encoding, so one result can be passed straight to the other. Capture has to run before the
 * buffers are swapped, because the back buffer's contents are undefined afterwards.
 */
#include "engine/platform/sdl/Screenshot.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <fstream>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

SpriteImage Screenshot::Capture(glm::ivec2 size) {
    SpriteImage image;
    if (size.x <= 0 || size.y <= 0) return image;
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // The buffer has no room for row padding: with an alignment of 8, a 3-pixel row of 12 bytes
    // would be stored as 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL rows run bottom to top; images run top to bottom.
    const size_t row = static_cast<size_t>(size.x) * 4;
    // With 5 rows, 0 trades with 4 and 1 with 3; the middle row stays put.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((size.y - 1 - y) * row));
    }
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // a screen is opaque
    return image;
}

bool Screenshot::WritePng(const SpriteImage& image, const std::string& path, std::string* error) {
    if (!image.valid()) {
        if (error) *error = "nothing to save: the window has no pixels";
        return false;
    }
    // Through our own stream: stb's own file writer ignores failed writes (a full disk) and
    // reports the file as saved.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    auto write = [](void* context, void* data, int size) {
        static_cast<std::ofstream*>(context)->write(static_cast<const char*>(data), size);
    };
    const bool encoded = out && stbi_write_png_to_func(write, &out, image.width, image.height, 4,
                                                       image.rgba.data(), image.width * 4);
    // Closing flushes what is still buffered, so a full disk may show up only here; the stream is
    // tested after it.
    out.close();
    if (!encoded || !out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
