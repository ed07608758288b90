#pragma once

#include <algorithm>
#include <array>

namespace cricket::platform {

struct Quality {
    /// Meshes choose their level of detail as if they were this many times their size on the screen.
    float detail;
    /// 0 leaves every shadow a soft spot.
    int shadowMapSide;
    /// For each pixel; more than one smooths edges.
    int samples;
};

inline constexpr std::array<Quality, 6> kQualityLevels{{
    {.detail = 0.4F, .shadowMapSide = 0, .samples = 1},
    {.detail = 0.6F, .shadowMapSide = 1024, .samples = 1},
    {.detail = 0.7F, .shadowMapSide = 1024, .samples = 4},
    {.detail = 0.8F, .shadowMapSide = 2048, .samples = 4},
    {.detail = 1.0F, .shadowMapSide = 2048, .samples = 4},
    {.detail = 1.5F, .shadowMapSide = 4096, .samples = 8},
}};

constexpr const Quality& qualityAt(int level) {
    return kQualityLevels[std::clamp<int>(level, 0, kQualityLevels.size() - 1)];
}

}  // namespace cricket::platform
