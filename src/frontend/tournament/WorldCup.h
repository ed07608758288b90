#pragma once

#include <string>

#include "frontend/tournament/League.h"

/// Up to sixteen teams in two groups, then the quarter-finals, the semi-finals and the final, one match for the user in
/// each. No page offers it, so only the user's own results move it on; `GameController::worldCup` is told of the stage.
namespace cricket::WorldCup {

/// 0 in the groups; then the knockout stage as the store holds it.
int stage();
/// The other side of the user's next match; his own team once he has none.
int nextOpponent();

/// Books the user's match. A cup that ends with it is cleared.
Standing UpdateWorldCupTournamentData(const MatchOutcome& outcome, std::string result);

void ClearWCTournamentInfo();

}  // namespace cricket::WorldCup
