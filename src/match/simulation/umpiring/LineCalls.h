#pragma once

#include "match/simulation/running/Running.h"
#include "match/simulation/umpiring/DeadBall.h"

namespace cricket::sim {

/// The rulings on a ball that ends at the stumps: the runs made, a run out or a stumping. The verdict is already in
/// the record; these show it, or refer it, and declare the result.
class LineCalls {
public:
    LineCalls(Play& play, DeadBall& deadBall, const Running& running)
        : play_(play), deadBall_(deadBall), running_(running) {}

    /// The ball is back in the hands of the keeper or the bowler, with the batsmen safe.
    void returned(End end, float delay);
    void runOutAppeal(End end);
    void stumpingAppeal();

private:
    Sequence ruleOnRuns(End end);
    Sequence ruleOnRunOutAtKeepersEnd();
    Sequence ruleOnRunOutAtBowlersEnd();
    Sequence declareRunOut(End end, NoBallSignal signal);
    BallResult runOutResult(End end) const;
    void cutToUmpireBesideTheStumps() const;
    Sequence ruleOnStumping();

    Play& play_;
    DeadBall& deadBall_;
    const Running& running_;
};

}  // namespace cricket::sim
