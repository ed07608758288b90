#pragma once

#include "engine/core/Math.h"
#include "match/interface/trajectory/OverRecording.h"

namespace cricket {

/// Flies a recorded delivery from the bowler's hand to the stumps.
class ReplayedBall {
public:
    /// `origin` gives the height and depth of the release; the bowler's side and arm decide the rest.
    ReplayedBall(const OverRecording::Ball& ball, Hand bowlerHand, BowlerKind bowlerKind, Vec3 origin);

    void advance(float elapsed);
    Vec3 position() const { return position_; }
    int bounces() const { return bounces_; }
    bool reachedStumps() const;

private:
    void bounce();

    RecordedFlight flight_;
    BowlerKind bowlerKind_;
    Vec3 position_;
    float arcPhase_;
    float arcRate_;
    float swingPhase_ = 0;
    float swingRate_;
    int bounces_ = 0;
};

}  // namespace cricket
