#pragma once

#include "engine/animation/Animator.h"
#include "match/simulation/Play.h"

namespace cricket::sim {

/// The bowler, from the top of his run until the ball he has let go meets something.
class Bowler {
public:
    explicit Bowler(Play& play) : play_(play) {}

    void reset();
    /// Takes the pace, swing and turn that the bowling controls have set.
    void readControls() const;
    void overstep() const;

    void startRunUp();
    /// Shows an overstep as the front foot lands. In each step of the run-up.
    void checkForLineNoBall();
    void ReleaseTheBall() const;
    /// In each step from the release until the bat meets the ball.
    void BowlingBallMovement();

private:
    enum class Stride { Approaching, Landed, Delivering };

    Play& play_;
    const ClipState* runUp_ = nullptr;
    Stride stride_ = Stride::Approaching;
    bool controlsHidden_ = false;
};

/// Once the ball has met something the bowler is wanted in the field, so he cuts his follow-through short.
void hurryTheFollowThrough(const Play& play);

}  // namespace cricket::sim
