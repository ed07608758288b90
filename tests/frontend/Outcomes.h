#pragma once

#include "data/GameController.h"
#include "frontend/tournament/MatchOutcome.h"

namespace cricket {

/// A ten-over match of the two teams in `GameController`, with the user batting first and nobody out.
inline MatchOutcome outcomeOf(int myRuns, int theirRuns) {
    const MatchSetup& setup = GameController::setup;
    return {
        .mine = {setup.myTeamIndex, myRuns, 0, 60}, .theirs = {setup.opponentTeamIndex, theirRuns, 0, 60}, .overs = 10};
}

inline MatchOutcome aWin() {
    return outcomeOf(120, 80);
}

inline MatchOutcome aLoss() {
    return outcomeOf(80, 120);
}

}  // namespace cricket
