/*
 * Fills the score strip from the global match state and decides when a pause may be asked for.
 * UpdateScoreCard reads everything afresh and keeps nothing, so it has to be called after each
 * change that should show. Hide deals with the strip together with the pause button and the
 * screen's wake state, while ShowScoreBoard and HideScoreboard touch the strip alone. The button
 * and the back key both end in pauseGame, which checks the button's state first.
 */
#include "match/interface/strip/ScoreBoard.h"

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/text/Numbers.h"
#include "data/text/Text.h"
#include "engine/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/shell/NavigationBack.h"
#include "match/interface/ModeTitle.h"
#include "match/interface/TeamFlag.h"
#include "match/interface/cards/Figures.h"
#include "match/interface/controls/BattingControls.h"
#include "match/interface/strip/ScoreBoardBallList.h"
#include "match/rules/GameMode.h"

namespace cricket {
namespace {

constexpr std::size_t kLongestName = 10;

void showBatsman(const ScoreBoard::BatsmanLine& line, int index, std::string_view mark) {
    const TeamInfo& team = GameController::battingTeam();
    // Stands in when the index is outside the side, such as -1, so that no player is read out of
    // range. It has to live as long as the reference below, which may refer to it.
    const PlayerInfo nobody;
    const PlayerInfo& player = index >= 0 && index < team.playerCount() ? team.player(index) : nobody;
    // Cut before the mark is added, so a name of 13 letters becomes 10 and the striker's " *" is
    // still seen.
    line.name.setText(player.ScoreboardName.substr(0, kLongestName).append(mark));
    line.score.setText(std::to_string(player.BatsmanList.RunsScored));
    line.ballsPlayed.setText(std::to_string(player.BatsmanList.BallsPlayed));
}

}  // namespace

ScoreBoard::ScoreBoard(Widgets widgets) : widgets_(std::move(widgets)) {
    widgets_.pauseBtn.onClick = [this] { pauseGame(); };
}

void ScoreBoard::onCreate() {
    // The strip, button, free-hit sign and target all start hidden. The mode label is set only
    // here, so the play mode has to be chosen before this runs.
    HideScoreboard();
    HidePause(true);
    showFreeHitBg(false);
    ShowTargetScreen(false);
    // Every competition is labelled by its own name: the T20 cup is no super over.
    widgets_.matchType.setText(GameController::inMode(PlayMode::QuickPlay) ? "#QUICK PLAY"
                                                                           : "#" + toUpper(modeTitle()));
}

void ScoreBoard::Hide(bool hidden) {
    if (hidden) {
        BattingControls::instance()->showTimingMeter(false);
        if (GameController::rules().canPause) device().keepScreenAwake(false);
    } else {
        NavigationBack::enterPage("Ground", [this] { pauseGame(); });
        device().keepScreenAwake(true);
    }
    widgets_.scoreboard.setVisible(!hidden);
    HidePause(hidden);
}

void ScoreBoard::ShowScoreBoard() {
    widgets_.scoreboard.show();
}

void ScoreBoard::HideScoreboard() {
    widgets_.scoreboard.hide();
}

bool ScoreBoard::isShown() const {
    return widgets_.scoreboard.visible();
}

void ScoreBoard::HidePause(bool hidden) {
    // Practice can't be paused, and a button that does nothing is worse than none.
    widgets_.pauseBtn.setVisible(!hidden && GameController::rules().canPause);
}

void ScoreBoard::enablePause(bool enabled) {
    widgets_.pauseBtn.setInteractable(enabled);
}

void ScoreBoard::pauseGame() {
    // The back key gets here without a press, so the button's state stands for the rule: hidden,
    // as in practice, or disabled through enablePause, it blocks the pause.
    if (widgets_.pauseBtn.shown() && widgets_.pauseBtn.interactable()) GameMode::instance()->GamePaused(true);
}

void ScoreBoard::NewOver() {
    // The team's own record and the strip's list are cleared together; the drawn slots follow at
    // the next UpdateScoreCard.
    GameController::battingTeam().ballUpdate.fill({});
    ScoreBoardBallList::instance()->ResetBallList();
}

void ScoreBoard::UpdateScoreCard() {
    const MatchStatus& status = GameMode::instance()->status();
    widgets_.score_wickets.setText(status.ScoreStr);
    widgets_.totalOvers.setText(status.OversStr);

    showFlag(widgets_.battingTeamFlag, GameController::battingTeam());
    showFlag(widgets_.bowlingTeamFlag, GameController::bowlingTeam());
    widgets_.battingTeamAbb.setText(toUpper(GameController::battingTeam().teamName));
    widgets_.bowlingTeamAbb.setText("v " + GameController::bowlingTeam().teamName);

    showBatsman(widgets_.striker, GameController::match.StrikerIndex, " *");
    showBatsman(widgets_.nonStriker, GameController::match.NonStrikerIndex, "");

    const PlayerInfo& bowler = GameController::bowler();
    widgets_.bowlerName.setText(bowler.PlayerName);
    widgets_.bowlerTotalOvers.setText(oversText(bowler.BowlerList.BallsBowled));
    // Wickets come first: 2 for 31 reads "2-31".
    widgets_.bowlerWickets_Scores.setText(fmt::format("{}-{}", bowler.BowlerList.Wicket, bowler.BowlerList.RunsGiven));

    widgets_.drawBalls(ScoreBoardBallList::instance()->ballList());
    widgets_.Powerplay.setVisible(GameController::match.PowerPlay);
}

void ScoreBoard::showFreeHitBg(bool canShow) {
    widgets_.freeHitGO.setVisible(canShow);
}

void ScoreBoard::ShowTargetScreen(bool shown) {
    // The number is written into the text here, so a later change of TargetToChase needs another
    // call.
    widgets_.TargetText.setText(shown ? fmt::format("TARGET  {}", GameController::match.TargetToChase) : "");
    widgets_.TargetBG.setVisible(shown);
}

void ScoreBoard::BowlerToBatsman() {
    UpdateStripText(GameController::bowler().PlayerName + " to " + GameController::striker().PlayerName);
}

void ScoreBoard::TargetToWin() {
    // Without a limit on overs there is no count of balls left to quote.
    if (!GameController::rules().limitedOvers) return;
    UpdateStripText(fmt::format("Need {} from {} balls", runsNeeded(), ballsLeft()));
}

}  // namespace cricket
