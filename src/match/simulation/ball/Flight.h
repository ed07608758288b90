#pragma once

#include "engine/core/Math.h"
#include "match/simulation/field/Markers.h"

namespace cricket::sim {

/// One hop of the ball: half a sine wave, whose phase leaves the ground at 180, peaks at 270 and lands at 360.
struct Arc {
    static constexpr float kTakeOff = 180;
    static constexpr float kPeak = 270;
    static constexpr float kLanding = 360;

    float height = markers::kReleaseArcHeight;
    float phase = kPeak;
    float degreesPerSecond = 0;  ///< 0 rolls.

    /// Of the ball's centre, at some phase.
    float ballHeightAt(float atPhase) const { return markers::ballRadius - height * sinDeg(atPhase); }
    void roll() { *this = {.height = 0, .phase = kTakeOff}; }
};

/// An arc that starts at `startHeight`, rises to `peak` and lands `distance` metres on at `speed`. A ball that is
/// already above the peak starts level.
Arc arcFrom(float startHeight, float peak, float distance, float speed);

/// A bow in the ball's line, which is back on the line when its phase reaches 180.
struct Swing {
    float strength = 0;  ///< Metres a second toward -x, at the release.
    float phase = 0;
    float degreesPerSecond = 0;
};

/// The ball in the air or on the ground. No force acts on it: it keeps its heading and speed until told otherwise.
struct Flight {
    Vec3 position{0};
    float ballAngle = 90;  ///< Its heading.
    float horizontalSpeed = 18;
    Arc arc;
    Swing swing;
    int ballNoOfBounce = 0;

    /// Flies on for `seconds`. If it lands, `onLanding` shapes the next hop at that very spot, so that the path does
    /// not depend on the length of a step and a slow-motion replay follows it.
    template <class OnLanding>
    void advance(float seconds, OnLanding onLanding) {
        const float toLanding = secondsToLanding();
        if (toLanding <= seconds) {
            glide(toLanding);
            arc.phase = Arc::kTakeOff;
            ++ballNoOfBounce;
            onLanding(*this);
            seconds -= toLanding;
        }
        glide(seconds);
    }

    float secondsToLanding() const;
    /// How far the ball travels while a clip plays this many frames.
    float metresInFrames(float frames) const;

private:
    void glide(float seconds);
};

}  // namespace cricket::sim
