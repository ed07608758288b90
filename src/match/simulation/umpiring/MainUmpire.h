#pragma once

#include "match/simulation/umpiring/DeadBall.h"

namespace cricket::sim {

class Reviews;

/// The rulings of the umpire at the bowler's end, other than on a run out. Each is told of the moment that killed
/// the ball, takes its time over the signal, and declares the result.
class MainUmpire {
public:
    MainUmpire(Play& play, DeadBall& deadBall, Reviews& reviews)
        : play_(play), deadBall_(deadBall), reviews_(reviews) {}

    void reset() const;
    /// Looks once, as the ball passes the batsman.
    void watchForAWide(float previousBallZ) const;

    void bowled();
    void takenByTheKeeper();
    void lbwAppeal();
    /// `fielder` is his number, 1 to 9.
    void caught(int fielder);
    void crossedTheRope();
    /// The second half of a boundary off a no-ball, after its overlay.
    void updateBoundaryBall();

private:
    Sequence ruleOnWide(int extras, float signalSeconds);
    Sequence ruleOnNoBallTaken();
    Sequence ruleOnByesToTheRope();
    Sequence ruleOnCaughtBehind();
    Sequence ruleOnLbw();
    Sequence ruleOnCatch(int fielder);
    Sequence celebrateBoundaryOffNoBall(int runs);
    Sequence ruleOnBoundaryOffNoBall();
    void loseHisLine() const;

    Play& play_;
    DeadBall& deadBall_;
    Reviews& reviews_;
    int runsScoredInLineNoBall_ = 0;
};

}  // namespace cricket::sim
