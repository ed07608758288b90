/*
 * Ties a GL name to the life of a C++ object: the constructor generates it, a move hands it on,
 * and the destructor deletes it.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace cricket::platform {

/// Owns one GL name. It must not outlive the context it was made in.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name_); }
    // The source is left with 0, a name that the glDelete functions ignore.
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    // The old name goes to the source, whose destructor deletes it.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlObject() { Delete(1, &name_); }

    GLuint name() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace cricket::platform
