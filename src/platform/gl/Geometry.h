#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/gl/GlObject.h"

namespace cricket::platform {

/// One field of a vertex. Its place in the list is its location in the shader.
struct Attribute {
    std::size_t offset;
    int count;
    GLenum type = GL_FLOAT;
};

/// Indexed triangles on the graphics card.
class Geometry {
public:
    Geometry(std::size_t vertexBytes, std::initializer_list<Attribute> attributes);

    /// Replaces the contents. `usage` is GL_STATIC_DRAW or GL_STREAM_DRAW.
    void upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);

    void draw() const { draw(0, indexCount_); }
    void draw(std::size_t firstIndex, std::size_t indexCount) const;
    std::size_t indexCount() const { return indexCount_; }

private:
    GlVertexArray layout_;
    GlBuffer vertices_;
    GlBuffer indices_;
    std::size_t indexCount_ = 0;
};

}  // namespace cricket::platform
