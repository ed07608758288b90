#include "content/ground/Noise.h"

#include <cstdint>

namespace cricket::ground {

namespace {

/// The cell that a coordinate falls in, the next one round, and how far it has eased toward that.
struct Span {
    int from;
    int to;
    float blend;
};

Span spanOf(float coordinate, int cells) {
    // A whole turn is added so that truncating also works a little below 0.
    const float place = (coordinate + 1) * static_cast<float>(cells);
    const int cell = static_cast<int>(place);
    const float t = place - static_cast<float>(cell);
    const int from = cell >= cells ? cell - cells : cell;
    return {from, from + 1 == cells ? 0 : from + 1, t * t * (3 - 2 * t)};
}

float octave(Vec2 uv, glm::ivec2 cells) {
    const Span x = spanOf(uv.x, cells.x);
    const Span y = spanOf(uv.y, cells.y);
    const auto along = [&](int row) {
        return glm::mix(speckle(x.from, row, cells.x), speckle(x.to, row, cells.x), x.blend);
    };
    return glm::mix(along(y.from), along(y.to), y.blend);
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
