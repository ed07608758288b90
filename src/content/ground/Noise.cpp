#include "content/ground/Noise.h"

#include <cstdint>

namespace cricket::ground {

namespace {

float octave(Vec2 uv, glm::ivec2 cells) {
    const Vec2 place = glm::fract(uv) * Vec2{cells};
    const glm::ivec2 cell{place};
    const Vec2 blend = glm::smoothstep(Vec2{0}, Vec2{1}, place - Vec2{cell});
    const auto corner = [&](int dx, int dy) {
        return speckle((cell.x + dx) % cells.x, (cell.y + dy) % cells.y, cells.x);
    };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), blend.x), glm::mix(corner(0, 1), corner(1, 1), blend.x),
                    blend.y);
}

}  // namespace

float speckle(int x, int y, int seed) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x85EBCA6BU ^ static_cast<std::uint32_t>(y) * 0xC2B2AE35U ^
                         static_cast<std::uint32_t>(seed) * 0x27D4EB2FU;
    bits = (bits ^ (bits >> 15U)) * 0x2C1B3C6DU;
    bits = (bits ^ (bits >> 12U)) * 0x297A2D39U;
    return static_cast<float>(bits >> 8U) * 0x1p-24F;
}

float blotches(Vec2 uv, glm::ivec2 cells, int octaves) {
    float sum = 0;
    float total = 0;
    for (float strength = 1; octaves-- > 0; strength /= 2, cells *= 2) {
        sum += octave(uv, cells) * strength;
        total += strength;
    }
    return sum / total;
}

}  // namespace cricket::ground
