#pragma once

#include "match/simulation/bowling/Delivery.h"

namespace cricket::sim {

/// What kind of bowler has the ball: the one the rules name, or in the challenge modes the one the level calls for.
class BowlerChoice {
public:
    void NewOver();
    void choose(Matchup& matchup) const;

private:
    BowlerKind superChaseBowler() const;

    BowlerKind randomBowler_ = BowlerKind::Fast;
};

}  // namespace cricket::sim
