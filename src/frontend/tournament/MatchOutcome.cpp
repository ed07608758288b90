/*
 * Sums up a finished match as a margin, a result line and the overs for the run rate; `current`
 * copies the totals out of `GameController`, and the other methods work on that copy.
 */
#include "frontend/tournament/MatchOutcome.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "data/GameController.h"

namespace cricket {
namespace {

MatchOutcome::Total totalOf(int team) {
    const TeamInfo& record = GameController::team(team);
    return {team, record.currentMatchScores, record.currentMatchWickets, record.currentMatchBalls};
}

}  // namespace

std::string MatchOutcome::Margin::text() const {
    return fmt::format("{} {}{}", count, inRuns ? "run" : "wicket", count == 1 ? "" : "s");
}

MatchOutcome MatchOutcome::current() {
    const MatchSetup& setup = GameController::setup;
    return {.mine = totalOf(setup.myTeamIndex),
            .theirs = totalOf(setup.opponentTeamIndex),
            .meFirstBatting = setup.meFirstBatting,
            .overs = GameController::selectedOvers()};
}

MatchOutcome::Margin MatchOutcome::margin(int wicketsInAnInnings) const {
    // True as well when the user chased and lost: 150 against 162 is a margin of 12 runs.
    const bool winnerBattedFirst = meFirstBatting != lost();
    if (winnerBattedFirst) return {.count = std::abs(mine.runs - theirs.runs), .inRuns = true};
    return {.count = wicketsInAnInnings - (lost() ? theirs : mine).wickets, .inRuns = false};
}

std::string MatchOutcome::resultText(const std::string& opponentAbbreviation) const {
    if (tied()) return std::string{kTiedText};
    const auto [count, inRuns] = margin();
    // This isn't a tie, so a count of 0 means a chase won with all ten wickets down.
    if (!lost() && count == 0) return "You WON by Net Run Rate";
    return fmt::format("{} WON by {} {}.", lost() ? opponentAbbreviation : "You", count, inRuns ? "runs" : "wickets");
}

float MatchOutcome::oversFaced(const Total& side) const {
    if (side.wickets >= kAllOut) return static_cast<float>(overs);
    // At least one ball is counted, because the net run rate divides by this figure. 93 balls give
    // 15.5 overs.
    return static_cast<float>(std::max(side.balls, 1)) / kBallsPerOver;
}

}  // namespace cricket
