#pragma once
// Reads the window's back buffer (the frame just drawn, before it is shown) and saves it as
// PNG.

#include <string>

#include <glm/glm.hpp>

#include "engine/render/SpriteImage.h"

namespace engine {

class Screenshot {
  public:
    // The back buffer of the default framebuffer, rows top to bottom; needs a current context.
    static SpriteImage Capture(glm::ivec2 size);
    // False and a one-line reason in error when the file cannot be written.
    static bool WritePng(const SpriteImage& image, const std::string& path,
                         std::string* error = nullptr);
};

}  // namespace engine
