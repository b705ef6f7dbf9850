/*
 * Keeps a multisampled framebuffer matched to the size of the frame. Begin binds it, rebuilding it
 * when the size differs, and End copies its colour to framebuffer 0. A zero fbo_ means the frame
 * is drawn straight to the window, and End then has nothing to do. The GL context must be current
 * from construction to destruction.
 */
#include "engine/render/gl/GlFrameTarget.h"

#include <algorithm>

namespace engine {

GlFrameTarget::GlFrameTarget(int samples) {
    // The starting value means no multisampling, should the query write nothing.
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples_ = std::clamp(samples, 1, std::max(most, 1));
}

GlFrameTarget::~GlFrameTarget() {
    Free();
}

// Clearing size_ along with the names makes a later Begin build the buffers again.
void GlFrameTarget::Free() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    size_ = {0, 0};
}

void GlFrameTarget::Begin(glm::ivec2 size) {
    if (samples_ <= 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    if (size != size_) {
        Free();
        size_ = size;
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, size.x,
                                         size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Free leaves fbo_ at 0, so the bind below selects the window.
            Free();
            samples_ = 1;  // draw straight to the window from now on
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void GlFrameTarget::End() {
    if (!fbo_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Resolving samples requires both rectangles to have the same size. Depth is not copied, as
    // nothing after this needs it from here.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
