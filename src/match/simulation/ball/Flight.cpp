/*
 * Moves a ball at a steady speed along its heading while a phase running through half a sine wave
 * sets its height. arcFrom shapes a hop, and glide covers one stretch of it, which advance cuts at
 * the landing.
 */
#include "match/simulation/ball/Flight.h"

#include <limits>

#include "engine/animation/Clip.h"
#include "match/simulation/field/Headings.h"

namespace cricket::sim {

Arc arcFrom(float startHeight, float peak, float distance, float speed) {
    constexpr float kShortestHop = 0.1F;
    const float height = std::max({peak, startHeight, markers::ballRadius});
    // From height 1 with a peak of 2 the sine is 0.5, so the hop starts 30 degrees past take-off,
    // at 210.
    const float risen = std::asin(clamp01(startHeight / height)) * kRadToDeg;
    const float phase = Arc::kTakeOff + risen;
    return {height, phase, (Arc::kLanding - phase) * speed / std::max(distance, kShortestHop)};
}

float Flight::secondsToLanding() const {
    if (arc.degreesPerSecond <= 0) return std::numeric_limits<float>::max();
    return (Arc::kLanding - arc.phase) / arc.degreesPerSecond;
}

float Flight::metresInFrames(float frames) const {
    return frameToSeconds(frames) * horizontalSpeed;
}

void Flight::glide(float seconds) {
    position += along(ballAngle) * (horizontalSpeed * seconds);
    arc.phase = std::min(arc.phase + arc.degreesPerSecond * seconds, Arc::kLanding);
    position.y = arc.ballHeightAt(arc.phase);

    if (swing.strength == 0 || swing.degreesPerSecond <= 0) return;
    const float before = sinDeg(swing.phase);
    swing.phase += swing.degreesPerSecond * seconds;
    // The exact integral of the sideways speed, so many short steps add up to the same bow as one
    // long step.
    position.x -= swing.strength * (sinDeg(swing.phase) - before) / (swing.degreesPerSecond * kDegToRad);
}

}  // namespace cricket::sim
