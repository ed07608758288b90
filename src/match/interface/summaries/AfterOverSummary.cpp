/*
 * Shows the score, the rates and the stage of the competition between overs, and hands on to the
 * next step when tapped. ShowMe refills the labels from the match state, turns the standby camera
 * and brings in the tap button after a delay. Continue passes control to a scorecard and then
 * closes the summary through HideMe, which also cancels the delay and pauses the camera.
 */
#include "match/interface/summaries/AfterOverSummary.h"

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/text/Numbers.h"
#include "data/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/tournament/PlayOffs.h"
#include "match/interface/AdBreaks.h"
#include "match/interface/ModeTitle.h"
#include "match/interface/TeamFlag.h"
#include "match/interface/cameras/StandbyCam.h"
#include "match/interface/cards/BattingScorecard.h"
#include "match/interface/cards/BowlingScorecard.h"
#include "match/interface/cards/Figures.h"

namespace cricket {
namespace {

/// Long enough that a tap meant for the last ball doesn't dismiss the summary unseen.
constexpr float kTapDelaySeconds = 0.7F;

void showScore(const AfterOverSummary::InningsLine& line, const TeamInfo& team) {
    showFlag(line.flag, team);
    line.team.setText(toUpper(team.teamName));
    line.score.setText(fmt::format("{}/{}", team.currentMatchScores, team.currentMatchWickets));
}

std::string stageName() {
    if (GameController::inMode(PlayMode::QuickPlay)) {
        return fmt::format("{} OVERS MATCH", GameController::selectedOvers());
    }
    if (!GameController::inMode(PlayMode::PremierLeague)) return "GROUP MATCHES";

    const LeagueProgress& league = GameController::league;
    // Stages before kFirstStage are group matches, so they leave here and matchAt is asked only
    // about the play-offs.
    if (league.PremierLeagueTournamentStage < Bracket::kFirstStage) return "GROUP MATCHES";
    // The play-offs read as the bracket and the play-off page name them.
    return std::string{
        PlayOffs::nameOf(PlayOffs::matchAt(league.PremierLeagueTournamentStage, league.PremierLeagueMatchIndex))};
}

}  // namespace

AfterOverSummary::AfterOverSummary(Widgets widgets) : widgets_(std::move(widgets)) {
    widgets_.holder.hide();
    widgets_.tapToContinue.onClick = [this] { Continue(); };
}

void AfterOverSummary::ShowMe() {
    requestInterstitial();
    widgets_.tapToContinue.hide();
    // Kept in showTap_ so that HideMe can cancel it.
    showTap_ = after(kTapDelaySeconds, [this] { widgets_.tapToContinue.show(); });
    widgets_.holder.show();
    ValidateScoreDetails();
    ValidateGameModeDetails();
    StandbyCam::instance()->RotateStandbyCam();
}

void AfterOverSummary::HideMe() {
    // A repeated call does nothing, so it can't pause the camera for a screen that has since set
    // it turning.
    if (!widgets_.holder.visible()) return;
    // Otherwise a summary closed within the delay would still have its tap button shown
    // afterwards.
    showTap_.stop();
    widgets_.holder.hide();
    StandbyCam::instance()->PauseTween();
}

void AfterOverSummary::Continue() {
    if (GameController::userBowls()) {
        BattingScorecard::instance()->Continue();
    } else {
        BowlingScorecard::instance()->Continue();
    }
    // Has no effect if the scorecard's Continue has already closed the summary.
    HideMe();
}

void AfterOverSummary::ValidateScoreDetails() {
    const bool chasing = GameController::match.currentInnings != 0;
    widgets_.secondInnings.holder.setVisible(chasing);

    const TeamInfo& batting = GameController::battingTeam();
    // The side at the crease fills the second line in a chase and the first line otherwise.
    const InningsLine& current = chasing ? widgets_.secondInnings : widgets_.firstInnings;
    showScore(current, batting);
    // Whole overs only: with six balls to the over, 18 balls read as 3, and so would 20.
    current.overs.setText(fmt::format("AFTER {} OVERS: ", batting.currentMatchBalls / kBallsPerOver));
    const std::string rate = runRateText(batting.currentMatchScores, batting.currentMatchBalls);
    if (!chasing) {
        current.runRate.setText("CURRENT RR: " + rate);
        return;
    }
    current.runRate.setText(
        fmt::format("CURRENT RR {}\n REQUIRED RR {}", rate, runRateText(runsNeeded(), ballsLeft())));

    // In a chase the side now in the field is the one that batted first.
    const TeamInfo& battedFirst = GameController::bowlingTeam();
    showScore(widgets_.firstInnings, battedFirst);
    widgets_.firstInnings.overs.setText("INNINGS COMPLETED");
    widgets_.firstInnings.runRate.setText(oversText(battedFirst.currentMatchBalls) + " OVERS");
}

void AfterOverSummary::ValidateGameModeDetails() {
    widgets_.gameModeName.setText(modeTitle());
    if (GameController::inMode(PlayMode::PremierLeague)) {
        // Replaces the title just set; in other modes the cup picture is left as it was.
        widgets_.gameModeName.setText("Varenta T20 Cup");
        widgets_.CupImage.texture = widgets_.leagueCup;
    }
    widgets_.gameModeStage.setText(stageName());
}

}  // namespace cricket
