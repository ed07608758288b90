#pragma once

#include <glm/vec2.hpp>

#include "platform/gl/GlObject.h"

namespace cricket::platform {

/// A colour and a depth buffer to draw into.
class RenderTarget {
public:
    /// With more than one sample, edges are smoothed when the picture is copied out.
    RenderTarget(glm::ivec2 size, int samples);

    GLuint framebuffer() const { return framebuffer_.name(); }
    glm::ivec2 size() const { return size_; }
    int samples() const { return samples_; }

    /// Copies the colours to a single-sampled framebuffer of the same size, and leaves that one bound.
    void copyTo(GLuint destination) const;

private:
    void attach(const GlRenderbuffer& buffer, GLenum format, GLenum attachment) const;

    glm::ivec2 size_;
    int samples_;
    GlRenderbuffer colour_;
    GlRenderbuffer depth_;
    GlFramebuffer framebuffer_;
};

}  // namespace cricket::platform
