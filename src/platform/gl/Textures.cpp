#include "platform/gl/Textures.h"

#include <algorithm>
#include <string_view>

#include <GLES2/gl2ext.h>

namespace cricket::platform {
namespace {

constexpr float kAnisotropy = 8;

bool driverSays(GLenum topic, std::string_view word) {
    const auto* answer = reinterpret_cast<const char*>(glGetString(topic));
    return answer && std::string_view{answer}.find(word) != std::string_view::npos;
}

/// So that filtering never drags in the colour of clear pixels.
void premultiply(Bitmap& bitmap) {
    for (std::size_t pixel = 0; pixel < bitmap.rgba.size(); pixel += 4) {
        const int alpha = bitmap.rgba[pixel + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
            bitmap.rgba[channel] = static_cast<std::uint8_t>((bitmap.rgba[channel] * alpha + 127) / 255);
        }
    }
}

}  // namespace

GpuTexture uploadTexture(Bitmap bitmap) {
    if (bitmap.rgba.empty()) bitmap = Bitmap(1, 1);
    premultiply(bitmap);
    GpuTexture result{.size = {bitmap.width, bitmap.height}};
    glBindTexture(GL_TEXTURE_2D, result.texture.name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.rgba.data());
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    return result;
}

GpuTexture uploadMipmappedTexture(Bitmap bitmap, bool repeats) {
    GpuTexture result = uploadTexture(std::move(bitmap));
    glGenerateMipmap(GL_TEXTURE_2D);
    // In software, blending two levels costs a sixth of the frame and shows nowhere on the grass or the crowd.
    setSampling(isSoftwareRasteriser() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR,
                repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Anisotropic filtering in software makes a frame twenty times slower.
    if (!isSoftwareRasteriser() && driverSays(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
    }
    return result;
}

void setSampling(GLint minification, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void bindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Uploads bind to whichever unit is active, and must not displace the shadow map.
    glActiveTexture(GL_TEXTURE0);
}

bool isSoftwareRasteriser() {
    constexpr std::string_view kNames[] = {"llvmpipe", "softpipe", "SwiftShader"};
    return std::ranges::any_of(kNames, [](std::string_view name) { return driverSays(GL_RENDERER, name); });
}

}  // namespace cricket::platform
