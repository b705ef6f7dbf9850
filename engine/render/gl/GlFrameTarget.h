#pragma once
// An offscreen multisampled colour and depth buffer the scene is drawn into, resolved into
// the window's back buffer at the end of the frame. With 1 sample there is none and drawing
// goes straight to the window.

#include <epoxy/gl.h>

#include <glm/glm.hpp>

namespace engine {

class GlFrameTarget {
  public:
    explicit GlFrameTarget(int samples);
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    // Binds the buffer to draw the frame into, (re)made at this size.
    void Begin(glm::ivec2 size);
    // Resolves into the window's framebuffer and leaves that bound.
    void End();
    int samples() const { return samples_; }

  private:
    void Free();

    int samples_;
    glm::ivec2 size_{0};
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace engine
