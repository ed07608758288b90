#pragma once

#include "match/simulation/Play.h"

namespace cricket::sim {

/// Over or round the wicket, and where that puts the bowler, his double, the non-striker and the umpire.
class BowlersMark {
public:
    explicit BowlersMark(Play& play) : play_(play) {}

    void SetBowlerSide() const;
    void chooseSideAtRandom() const;
    /// Hit to the rope twice running, the computer tries the other side.
    void LookToChangeBowlerSideInBetweenTheOver() const;

    /// The user may change sides from the opening of his controls until he has set his pace.
    void allowSideChange(bool allowed) { bowlerIsWaiting_ = allowed; }
    void readSideChangeKeys();
    void BowlerSideChange(StumpSide to);

private:
    Play& play_;
    bool bowlerIsWaiting_ = false;
};

}  // namespace cricket::sim
