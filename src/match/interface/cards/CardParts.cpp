/*
 * Holds what the two scorecards share: the heading with teams and totals, and the rule for the way
 * out. cardIsBrowsed() reads the match's state anew at each call; open() uses it to pick the
 * button, and leaveBrowsedCard() finds the screen to return to.
 */
#include "match/interface/cards/CardParts.h"

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/text/Numbers.h"
#include "data/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/results/MatchSummary.h"
#include "match/interface/TeamFlag.h"
#include "match/interface/pause/PauseGameScreen.h"
#include "match/rules/GameMode.h"

namespace cricket {

void CardFrame::showTeams(const TeamInfo& team, const TeamInfo& opponent) const {
    showFlag(teamFlag, team);
    showFlag(opponentFlag, opponent);
    teamName.setText(toUpper(team.teamName));
    opponentName.setText(toUpper(opponent.teamName));
}

void CardFrame::showTotals(const TeamInfo& batting, char scoreSeparator) const {
    // With '-' as separator, 150 runs for 3 wickets reads "150-3".
    score.setText(fmt::format("{}{}{}", batting.currentMatchScores, scoreSeparator, batting.currentMatchWickets));
    extras.setText(fmt::format("EXTRAS {}", batting.currentMatchExtras));
    overs.setText(fmt::format("OVERS {}({})", oversText(batting.currentMatchBalls), GameController::match.totalOvers));
}

void CardFrame::open() const {
    // The two tests are opposites, so one button shows and the other doesn't. They are made only
    // on opening.
    ContinueBtn.setVisible(!cardIsBrowsed());
    BackBtn.setVisible(cardIsBrowsed());
    scorecard.show();
}

bool cardIsBrowsed() {
    return GameController::match.gameCompleted || GameMode::instance()->isGamePaused();
}

void leaveBrowsedCard() {
    // A finished match is tested first and wins over a pause. Anything else goes to the pause
    // menu, so call this only for a browsed card.
    if (GameController::match.gameCompleted) {
        MatchSummary::instance()->showMe();
    } else {
        PauseGameScreen::instance()->Hide(false);
    }
}

// Takes pointers because an initializer list can't hold references; none may be null.
void clearLabels(std::initializer_list<Label*> labels) {
    for (Label* label : labels) label->setText("");
}

}  // namespace cricket
