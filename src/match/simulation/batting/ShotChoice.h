#pragma once

#include "data/MatchTerms.h"
#include "match/simulation/DeliveryPhase.h"
#include "match/simulation/batting/ShotVariables.h"

namespace cricket::sim {

/// Where a batsman wants to hit the ball, in his own terms, so that it means the same for either hand. No direction
/// at all is a block.
struct ShotIntent {
    bool offSide = false;
    bool legSide = false;
    bool behind = false;
    bool inFront = false;
    bool lofted = false;

    bool operator==(const ShotIntent&) const = default;
};

/// The directions of a sector, for a right-hander.
ShotIntent intentOf(ShotSector sector, bool lofted);

/// The ball as the batsman reads it.
struct BallReading {
    float line = 0;    ///< Metres to the off side of his guard at which it passes the crease.
    float length = 0;  ///< Metres from the release to where it pitches; more is fuller.
    float crossingX = 0;
    BowlerKind bowler = BowlerKind::Fast;
};

struct Stroke {
    Shot shot = Shot::bt6Leave;
    bool lofted = false;
    bool square = false;  ///< Meant square of the wicket, which straightens a glance and widens an off drive.
};

Stroke chooseStroke(const ShotIntent& intent, const BallReading& ball);

}  // namespace cricket::sim
