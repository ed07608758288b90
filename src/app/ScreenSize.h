#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace cricket {

/// Reads a size such as "1280x720" from a command line. None unless each side is from 200 to 8192 pixels.
std::optional<glm::ivec2> parseScreenSize(std::string_view text);

}  // namespace cricket
