#pragma once

namespace cricket {
struct TeamInfo;
}

// Readying a team's records for a match.
namespace cricket::rules {

/// Clears every figure and milestone of the last match, and gives each player his starting form.
void ResetPlayerScores(TeamInfo& team);

/// "ABC DEF GHIJ" becomes "Abc Def Ghij", and "A D Ghij" on the scoreboard; each is cut to twelve characters.
void FormatNames(TeamInfo& team);

}  // namespace cricket::rules
