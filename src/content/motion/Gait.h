#pragma once

#include <bitset>
#include <vector>

#include "content/motion/Posture.h"

namespace cricket::motion {

/// A stretch of walking or running; which of the two follows from the speed. It starts with the leading foot flat
/// under the body, and so does every second step.
struct Gait {
    float firstFrame = 0;
    float lastFrame = 0;
    float steps = 2;
    Side leadingFoot = Left;

    /// On the spot, for a figure that the game itself moves at this speed (m/s) in this direction (degrees).
    float speed = 0;
    float toward = 0;

    /// Or over the ground (x, z), facing the way it goes, and ending `gather` times as fast as it began.
    Vec2 from{0};
    Vec2 to{0};
    float gather = 1;

    float lean = 0;      ///< Degrees forward, beyond what the speed asks for.
    float crouch = 0;    ///< Metres.
    float armSwing = 1;  ///< A factor.
    float kneeLift = 1;  ///< A factor.
    std::bitset<kChannelCount> leftToKeys;
};

/// One key a frame, with each footfall still on the ground for as long as it bears weight.
std::vector<PoseKey> keysOf(const Gait& gait);

}  // namespace cricket::motion
