#pragma once

// How long a match of the current mode lasts, and who bats in it.
namespace cricket::rules {

/// Sets the sides, the overs and the wickets of `GameController::match.currentInnings`.
void SetTeamIndex();

/// The batting side's figures in this innings. They differ from its match figures only in a test match.
int inningsRuns();
int inningsWickets();

/// The second innings of a limited-overs match, or a super chase: it ends at the target.
bool isChase();
/// The challenges, and practice, whose one innings never ends.
bool hasOneInnings();
/// The result follows this innings.
bool isLastInnings();
bool CheckForInningsComplete();

/// Brings `PowerPlay`, `SlogOvers`, `RunRate` and `ReqRunRate` up to the score. The rates are whole runs an over.
void refreshRates();

/// The fourth innings of a test match must overhaul the difference between the two sides' totals.
void SetTargetToWin();

/// Fills `FieldersArray`: the keeper, then the others in batting order, then the bowler.
void SetFielders();

}  // namespace cricket::rules
