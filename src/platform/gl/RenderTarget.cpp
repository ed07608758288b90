/*
 * Builds a framebuffer from a colour and a depth renderbuffer with the same size and sample count,
 * and copies its colours elsewhere. The constructor leaves the new framebuffer bound.
 */
#include "platform/gl/RenderTarget.h"

#include <fmt/core.h>

#include "platform/PlatformError.h"

namespace cricket::platform {

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size_(size), samples_(samples) {
    // This comes first because attach works on whichever framebuffer is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    attach(colour_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw PlatformError(fmt::format("The graphics driver cannot draw a picture of {}x{}.", size.x, size.y));
    }
}

void RenderTarget::attach(const GlRenderbuffer& buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
    // In GL ES, 0 asks for plain storage, while 1 may still give a multisampled buffer, which a
    // copy can't be resolved into.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_ > 1 ? samples_ : 0, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
}

void RenderTarget::copyTo(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

}  // namespace cricket::platform
