/*
 * Converts between colours and their HTML text. Names are looked up in a small table, and hex
 * digits are read as one number whose layout depends on how many there are.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace cricket {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t hex;
};

constexpr NamedColor kNamedColors[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"red", 0xFF0000},  {"green", 0x008000}, {"blue", 0x0000FF},
    {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"cyan", 0x00FFFF}, {"grey", 0x808080},  {"purple", 0x800080},
};

std::optional<Color> byName(std::string_view text) {
    // Only the typed letter is lowered, so table names must be lowercase. `unsigned char` keeps
    // the argument in the range that `tolower` accepts.
    const auto sameLetter = [](unsigned char typed, char lower) { return std::tolower(typed) == lower; };
    for (const auto& [name, hex] : kNamedColors) {
        if (std::ranges::equal(text, name, sameLetter)) return rgb(hex);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Color> parseHtmlColor(std::string_view text) {
    if (!text.starts_with('#')) return byName(text);
    text.remove_prefix(1);

    std::uint32_t hex = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hex, 16);
    // Parsing stops at the first character that isn't a hex digit, so the end must be reached too:
    // "#12G" gives none.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        // Spreads the digits apart, then doubles each: F80 becomes 0x0F0800, and times 0x11 that
        // is 0xFF8800.
        case 3: return rgb(((hex & 0xF00U) << 8U | (hex & 0xF0U) << 4U | (hex & 0xFU)) * 0x11U);
        case 6: return rgb(hex);
        case 8: return rgb(hex >> 8U, static_cast<float>(hex & 0xFFU) / 255);
        default: return std::nullopt;
    }
}

std::string toHtml(Color color) {
    // Channels above 1, as `shaded` can produce, would otherwise need more than two digits.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.F, 1.F) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace cricket
