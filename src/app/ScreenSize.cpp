/*
 * Splits the text at its first x and gives a size if both sides parse within range. "1280x720x2"
 * fails, since its second part has characters left over.
 */
#include "app/ScreenSize.h"

#include <charconv>

namespace cricket {
namespace {

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Empty or overflowing digits leave side at 0, which the lower limit turns down.
    if (std::from_chars(text.data(), end, side).ptr != end || side < kShortestSide || side > kLongestSide) return {};
    return side;
}

}  // namespace

std::optional<glm::ivec2> parseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return {};
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return {};
    return glm::ivec2{*width, *height};
}

}  // namespace cricket
