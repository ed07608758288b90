#pragma once

#include <glm/vec2.hpp>

#include "engine/graphics/Texture.h"
#include "platform/gl/GlObject.h"

namespace cricket::platform {

/// A picture on the graphics card: alpha premultiplied, top row at v = 0.
struct GpuTexture {
    GlTexture texture;
    glm::ivec2 size{};
};

/// Without mipmaps, for a picture shown at its own size.
GpuTexture uploadTexture(Bitmap bitmap);
/// For a picture seen from any distance and, where the driver does it quickly, from any angle.
GpuTexture uploadMipmappedTexture(Bitmap bitmap, bool repeats);

/// For the texture that is bound.
void setSampling(GLint minification, GLint wrap);
void bindTexture(int unit, GLuint texture);

/// Whether the current context draws with the processor.
bool isSoftwareRasteriser();

}  // namespace cricket::platform
