#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "match/simulation/ball/Flight.h"
#include "match/simulation/batting/ShotChoice.h"
#include "match/simulation/batting/ShotTiming.h"

namespace cricket::sim {

/// Everything that bears on where a struck ball goes.
struct Strike {
    Stroke stroke;
    ShotTiming timing;
    float clipSpeed = 1;  ///< How hurried the shot was; 0.8 is at ease.
    /// The heading he aimed for, as if he were right-handed. Without one the ball goes the shot's natural way.
    std::optional<float> aim;
    Hand hand = Hand::Right;
    bool byUser = false;
    float confidence = 0;  ///< 0 to 10.
    Difficulty difficulty = Difficulty::Medium;
    bool testMatch = false;
    int ballsLeft = 0;  ///< In the innings.
};

struct ShotOutcome {
    Flight flight;  ///< From the point of contact.
    float firstBounceDistance = 0;
    bool slipShot = false;
    bool edgeCatch = false;  ///< A thin edge that carries on to the keeper.
    bool ballToFineLeg = false;

    /// The point on the ground this far along the ball's line.
    Vec3 pointAt(float metres) const;
};

/// `delivery` is the ball as it meets the bat.
ShotOutcome BallTiming(const Strike& strike, const Flight& delivery, Random& random);

/// The ball only kisses the bat, and keeps its arc and its pace.
ShotOutcome edgeToKeeper(Hand hand, const Flight& delivery, Random& random);

}  // namespace cricket::sim
