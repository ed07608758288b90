#pragma once

namespace cricket {

/// How far the delivery has come. The phases of one ball are in rising order.
enum class DeliveryPhase {
    Celebration = -11,  ///< A batsman raises his bat.
    Idle = -10,
    AwaitingBowlingInput = -2,
    Held = -1,  ///< For the intro or a review.
    BatsmanSettles = 0,
    BowlerWaits = 1,
    RunUp = 2,
    BallInFlight = 3,
    AfterContact = 4,
};

/// The first thing that a delivery met.
enum class Contact { None, Bat, Pad, Stumps };

/// The eight directions of a swipe, as a right-hander sees them.
enum class ShotSector {
    None = 0,
    Straight = 1,
    Cover = 2,
    Point = 3,
    ThirdMan = 4,
    Defence = 5,
    FineLeg = 6,
    SquareLeg = 7,
    MidWicket = 8,
};

/// The sector of a heading from 0 to 360 degrees, which is also that of a swipe at this angle on the screen.
ShotSector sectorOf(float degrees);

}  // namespace cricket
