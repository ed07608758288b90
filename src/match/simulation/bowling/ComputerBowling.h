#pragma once

#include "engine/core/Random.h"
#include "match/simulation/bowling/Delivery.h"

namespace cricket::sim {

/// The computer's choice of line and length. What it has done in this over is kept in the preferences, so that
/// closing the game doesn't hand it a fresh over.
class ComputerBowling {
public:
    static void NewOver();

    Vec3 chooseSpot(const Matchup& matchup, Random& random);

private:
    bool drawFullLength(Random& random);
    Vec3 stockBall(const Matchup& matchup, Random& random);

    bool lastDrawWasFull_ = true;
};

}  // namespace cricket::sim
