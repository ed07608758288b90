/*
 * Draws the batting side's card from the team's records and keeps no figures of its own.
 * Hide(false) leads to open(), which arranges the card for the kind of match and then has
 * UpdateScoreCard() fill it, one UpdateWicket() for each player. Continue() and Back() both hide
 * the card before handing over to the next screen.
 */
#include "match/interface/cards/BattingScorecard.h"

#include "data/GameController.h"
#include "data/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/shell/NavigationBack.h"
#include "match/interface/cards/Figures.h"
#include "match/interface/controls/BattingControls.h"
#include "match/rules/GameMode.h"

namespace cricket {
namespace {

void drawRow(const BattingScorecardBatsmanDetails& row, const PlayerInfo& player) {
    const BatsmenInfo& batting = player.BatsmanList;
    row.Name.setText(toUpper(player.ScoreboardName));
    // An empty status marks a player with nothing to show yet. The old labels must be cleared,
    // since the same row is reused from one innings to the next.
    if (batting.Status.empty()) {
        row.Highlight(RowState::Plain);
        clearLabels({&row.Status, &row.Runs, &row.Balls, &row.SR, &row.Fours, &row.Sixes, &row.FOW});
        return;
    }

    row.Status.setText(toUpper(batting.Status));
    // Compared after upper-casing, so the case used in the record doesn't matter.
    const bool notOut = row.Status.text() == "NOT OUT";
    row.Highlight(notOut ? RowState::Current : RowState::Spent);
    row.Runs.setText(std::to_string(batting.RunsScored));
    row.Balls.setText(std::to_string(batting.BallsPlayed));
    row.SR.setText(std::to_string(GetStrikeRate(batting)));
    row.Fours.setText(std::to_string(batting.Fours));
    row.Sixes.setText(std::to_string(batting.Sixes));
    row.FOW.setText(notOut ? "" : std::to_string(batting.FOW));
}

}  // namespace

BattingScorecard::BattingScorecard(Widgets widgets) : widgets_(std::move(widgets)) {
    widgets_.frame.scorecard.hide();
    widgets_.frame.ContinueBtn.onClick = [this] { Continue(); };
    widgets_.frame.BackBtn.onClick = [this] { Back(); };
}

void BattingScorecard::Hide(bool hidden) {
    if (hidden) {
        widgets_.frame.scorecard.hide();
        return;
    }
    // Cleared even in a mode without scorecards, where the card then stays shut.
    NavigationBack::instance()->deviceBack = nullptr;
    if (GameController::rules().hasScorecards) open();
}

void BattingScorecard::open() {
    GameController::menu.pageName = "battingSC";
    const bool testMatch = GameController::rules().eachSideBatsTwice();
    const bool challenge = GameController::rules().challenge;
    // The opponent and the innings caption never show together: a test match has the caption, a
    // challenge outside tests has neither, and other matches have the opponent.
    widgets_.frame.opponentBlock.setVisible(!testMatch && !challenge);
    widgets_.SelectedInningsText.setVisible(testMatch);
    widgets_.frame.open();
    BattingControls::instance()->hideCancelBtn();
    UpdateScoreCard();
}

void BattingScorecard::Continue() {
    Hide(true);
    GameMode::instance()->ShowBowlingScorecard();
}

void BattingScorecard::Back() {
    Hide(true);
    leaveBrowsedCard();
}

void BattingScorecard::UpdateScoreCard() {
    const TeamInfo& team = GameController::battingTeam();
    widgets_.frame.showTeams(team, GameController::bowlingTeam());
    widgets_.frame.showTotals(team, '-');
    // Counts the innings of the whole match, not of one side, so the lower half holds both sides'
    // first turns at the crease.
    const bool firstInnings = GameController::match.currentInnings < kTestInningsCount / 2;
    widgets_.SelectedInningsText.setText(firstInnings ? "1ST INNINGS" : "2ND INNINGS");
    for (int playerID = 0; playerID < team.playerCount(); ++playerID) UpdateWicket(playerID);
}

void BattingScorecard::UpdateWicket(int playerID) {
    // Lets a team have more players than the card has rows: the extra ones are passed over. The
    // index must still belong to a player of the batting team.
    if (playerID < 0 || playerID >= std::ssize(widgets_.batsmanDetails)) return;
    drawRow(widgets_.batsmanDetails[playerID], GameController::battingTeam().player(playerID));
}

}  // namespace cricket
