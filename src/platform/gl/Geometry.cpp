/*
 * Keeps indexed triangles in GL buffers. The constructor records the vertex layout, `upload`
 * replaces the contents and `draw` draws a run of the indices; each binds the vertex array first.
 */
#include "platform/gl/Geometry.h"

namespace cricket::platform {
namespace {

/// GL takes offsets into a buffer as pointers.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Geometry::Geometry(std::size_t vertexBytes, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(layout_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
    // The vertex array remembers this binding, so `upload` and `draw` reach the index buffer
    // without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
    GLuint location = 0;
    for (const auto& [offset, count, type] : attributes) {
        // Locations follow the order of the list from 0, so the shader's inputs must be numbered
        // to match.
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, GL_FALSE, static_cast<GLsizei>(vertexBytes),
                              bufferOffset(offset));
    }
}

void Geometry::upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    glBindVertexArray(layout_.name());
    // Unlike the index buffer, this binding isn't kept by the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    indexCount_ = indices.size();
}

void Geometry::draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(layout_.name());
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   bufferOffset(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace cricket::platform
