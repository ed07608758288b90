/*
 * Shows, hides and refreshes the match panels through their singletons, which must exist before
 * these functions are called.
 */
#include "match/rules/Panels.h"

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/text/Numbers.h"
#include "match/interface/controls/BattingControls.h"
#include "match/interface/controls/BowlingControls.h"
#include "match/interface/controls/PreviewScreen.h"
#include "match/interface/strip/ScoreBoard.h"
#include "match/rules/MatchStatus.h"
#include "match/rules/scoring/MatchFormat.h"

namespace cricket::rules {

void showStripAndMap(bool shown) {
    ScoreBoard::instance()->Hide(!shown);
    PreviewScreen::instance()->Hide(!shown);
}

void hidePlayPanels() {
    showStripAndMap(false);
    // `showStripAndMap(true)` doesn't bring the controls back; they have to be shown on their own.
    BowlingControls::instance()->Hide(true);
    BattingControls::instance()->Hide(true);
}

void forbidPause(MatchStatus& status) {
    status.CanPauseGame = false;
    // Hidden here directly, without waiting for the next `GameMode::update`.
    ScoreBoard::instance()->HidePause(true);
}

void refreshScore(MatchStatus& status) {
    const TeamInfo& team = GameController::battingTeam();
    status.ScoreStr = fmt::format("{}-{}", inningsRuns(), inningsWickets());
    status.ExtraStr = fmt::format("EXTRAS {}", team.currentMatchExtras);
    status.OversStr = oversText(team.currentMatchBalls);
    // `OversStr` was set anew above, so repeated calls don't pile up limits: "4.2" becomes
    // "4.2(10)" each time. Where innings don't end, no limit is shown.
    if (GameController::rules().inningsEnds) {
        status.OversStr += fmt::format("({})", GameController::match.totalOvers);
    }
    refreshRates();
    // Follows the texts and rates, so that the strip isn't redrawn from the old score.
    ScoreBoard::instance()->UpdateScoreCard();
}

}  // namespace cricket::rules
