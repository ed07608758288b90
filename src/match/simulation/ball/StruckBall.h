#pragma once

#include "match/simulation/Play.h"

namespace cricket::sim {

/// A ball that has got away, off the bat or past the keeper: its bounces, the rope and the boards.
class StruckBall {
public:
    explicit StruckBall(Play& play) : play_(play) {}

    void reset();
    void BattingBallMovement();
    /// A ball that beat the keeper flies on as bowled, and nobody plays it on: off the boards it dies away here.
    void slowOffTheBoards() const;
    /// True in the step in which the ball crosses the rope.
    bool ScanForBoundaryOrSix();

private:
    enum class Whereabouts { OnTheField, OverTheRope, OverTheFence, Stopping };

    void land(Flight& flight);
    void slowDown(float seconds) const;
    void showSixDistance();
    void meetTheBoards(float fromCentre);
    void BallRebouncesFromBoundary();

    Play& play_;
    Whereabouts whereabouts_ = Whereabouts::OnTheField;
    float boundaryHeight_ = 0;  ///< At which it hit the boards; it dies away from there.
    int savedSixDistance_ = 0;
};

}  // namespace cricket::sim
