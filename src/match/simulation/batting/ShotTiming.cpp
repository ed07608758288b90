/*
 * Reads the ball's place along the pitch as a needle, 20 units to the metre and pinned at 100 from
 * 5 metres out, then grades that needle into the multipliers for the shot.
 */
#include "match/simulation/batting/ShotTiming.h"

#include <algorithm>
#include <cmath>

namespace cricket::sim {

float timingNeedleAt(float ballZ) {
    constexpr float kFullScale = 100;
    constexpr float kMetresToFullScale = 5;
    return std::clamp(ballZ / kMetresToFullScale * kFullScale, -kFullScale, kFullScale);
}

ShotTiming gradeTiming(const ShotTiming& before, float needle, int perfectHalfWidth) {
    constexpr float kOff = 30;
    constexpr float kFarOff = 65;
    // Tested first so that a wide perfect band wins over the others: with a half-width of 35, a
    // needle of 32 is PERFECT, not LATE.
    if (std::abs(needle) <= static_cast<float>(perfectHalfWidth)) {
        return {"PERFECT", true, false, 1.5F, before.firstBounceMultiplier};
    }
    if (needle < -kFarOff) return {"TOO EARLY", false, true, 1, 0.75F};
    if (needle < -kOff) return {"EARLY", false, true, 1.1F, 0.9F};
    if (needle < 0) return {"NICE TRY", false, false, 1.2F, 1.2F};
    if (needle > kFarOff) return {"TOO LATE", false, true, 1, 0.75F};
    if (needle > kOff) return {"LATE", false, true, 1.05F, 0.9F};
    return {"GOOD", false, true, before.horizontalSpeedMultiplier, 1.1F};
}

}  // namespace cricket::sim
