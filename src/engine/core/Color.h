#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cricket {

/// As seen on the screen (sRGB), each channel from 0 to 1, alpha not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Below 1 darkens, above 1 brightens; alpha stays.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color mix(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) { return a + (b - a) * t; };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" and the basic colour names; none for anything else.
std::optional<Color> parseHtmlColor(std::string_view text);
/// "#RRGGBB".
std::string toHtml(Color color);

}  // namespace cricket
