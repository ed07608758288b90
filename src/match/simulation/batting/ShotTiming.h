#pragma once

#include <string_view>

namespace cricket::sim {

/// How well a shot was timed. Some grades leave a multiplier as the needle last set it, so one of these is kept and
/// graded again in every step.
struct ShotTiming {
    std::string_view grade;
    bool perfectShot = false;
    bool mistimedShot = false;
    float horizontalSpeedMultiplier = 1;
    float firstBounceMultiplier = 1;
};

/// -100 to 100, with 0 where the ball passes the middle of the pitch.
float timingNeedleAt(float ballZ);

ShotTiming gradeTiming(const ShotTiming& before, float needle, int perfectHalfWidth);

}  // namespace cricket::sim
