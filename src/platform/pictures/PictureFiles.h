#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/graphics/Texture.h"

namespace cricket::platform {

/// An SVG or PNG file's bytes as pixels: stretched to `size`, or else at the picture's own. None if it is damaged.
std::optional<Bitmap> decodePicture(const std::string& bytes, std::optional<glm::ivec2> size = {});

/// The same for a resource. One that is missing or damaged is logged, and has no pixels.
Bitmap loadPicture(const std::string& path, std::optional<glm::ivec2> size = {});

/// Makes the file's folder if need be. False if it could not be written.
bool savePng(const Bitmap& bitmap, const std::string& file);

}  // namespace cricket::platform
