#pragma once

#include "match/simulation/BallResult.h"

namespace cricket {

/// A dead ball, with what the scorer needs to know beyond its figures.
struct PlayedBall {
    BallResult result;
    bool noBall = false;
    bool wide = false;
    bool freeHit = false;  ///< It was bowled as one.
    bool keeperMissed = false;

    bool legal() const { return result.validBall == 1; }
    bool faced() const { return result.canCountBall == 1; }
    bool wicket() const { return result.isWicket == 1; }
    bool four() const { return !wicket() && result.isBoundary && result.runsScored == 4; }
    bool six() const { return !wicket() && result.isBoundary && result.runsScored == 6; }
    int totalRuns() const { return result.runsScored + result.extraRun; }
};

/// Hears of each change to the score, before play moves on.
class ScoreListener {
public:
    virtual ~ScoreListener() = default;

    /// With `wicketHeld` the ball's wicket is not in the records yet: it waits for a rebowl offer to end.
    virtual void ballBooked(const PlayedBall& ball, bool wicketHeld) = 0;
    virtual void ballTakenBack() = 0;
};

}  // namespace cricket
