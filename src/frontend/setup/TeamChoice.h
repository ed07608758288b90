#pragma once

// The teams picked for the current mode, in `GameController::setup`.
namespace cricket {

enum class Step { Left = -1, Right = 1 };

/// Each goes round the list. Where the user picks both sides it skips the other one, and for a test match the teams
/// that don't play them.
void stepMyTeam(Step step);
void stepOpponent(Step step);

/// Takes up the last choice of quick play or the league. A damaged one is set aside.
void restoreTeams();
/// Stores the choice under the mode's key.
void SetTeams();

}  // namespace cricket
