#pragma once

#include <string>

#include "frontend/tournament/League.h"

/// Sixteen teams in two groups, then three knockout rounds. No page offers it, so only the user's own results move it
/// on; `GameController::worldCup` says which stage is being played.
namespace cricket::WorldCup {

/// Books the user's match. A cup that ends with it is cleared.
Standing UpdateWorldCupTournamentData(const MatchOutcome& outcome, std::string result);

void ClearWCTournamentInfo();

}  // namespace cricket::WorldCup
