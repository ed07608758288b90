#pragma once

#include "data/GameController.h"
#include "match/simulation/BallResult.h"

/// The kinds of result that a fair delivery can have.
namespace cricket::sim {

inline BallResult runsOffTheBat(int runs) {
    return {.runsScored = runs};
}

inline BallResult wide(int extras) {
    return {.validBall = 0, .canCountBall = 0, .extraRun = extras};
}

inline BallResult strikerOut(WicketType how, BallResult ball = {}) {
    ball.isWicket = 1;
    ball.wicketType = how;
    ball.batsmanOut = GameController::match.StrikerIndex;
    return ball;
}

}  // namespace cricket::sim
