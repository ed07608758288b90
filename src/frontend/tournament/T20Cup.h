#pragma once

#include "frontend/tournament/League.h"

/// A straight knockout of sixteen teams, kept in `GameController::cup`. No page offers it, so only the user's own
/// results move it on.
namespace cricket::T20Cup {

/// Books the user's match. A lost one clears the cup.
Standing tournamentUpdate(int winnerTeam);

void knockOutTournamentCompleted();

}  // namespace cricket::T20Cup
