/*
 * Steers an innings from its opening through balls and overs to the target or result screen.
 * Control returns through `CheckForOverComplete` once a ball has been shown, through `playOn` when
 * nothing needs closing, and through `ShowScoreCard` when the cards are left. `inningsCompleted`
 * chooses between going on and closing, and `status.action` names the phase on the screen. Where
 * scorecards are in use, a new over only puts up a card, and `ShowScoreCard` then bowls its first
 * ball.
 */
#include "match/rules/flow/InningsFlow.h"

#include <array>

#include "data/GameController.h"
#include "data/storage/StoredKeys.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "frontend/results/GameOverScreen.h"
#include "frontend/shell/NavigationBack.h"
#include "match/interface/cards/BattingScorecard.h"
#include "match/interface/cards/BowlingScorecard.h"
#include "match/interface/controls/BattingControls.h"
#include "match/interface/controls/PreviewScreen.h"
#include "match/interface/intro/IntroScript.h"
#include "match/interface/overlays/Tutorial.h"
#include "match/interface/pause/PauseGameScreen.h"
#include "match/interface/strip/ScoreBoard.h"
#include "match/interface/summaries/AfterOverSummary.h"
#include "match/interface/summaries/BatsmanRecord.h"
#include "match/interface/summaries/TargetScreen.h"
#include "match/rules/Crew.h"
#include "match/rules/Panels.h"
#include "match/rules/scoring/MatchFormat.h"
#include "match/simulation/review/Reviews.h"

namespace cricket::rules {
namespace {

constexpr int kFieldsOfAKind = 5;
constexpr int kFirstPowerPlayField = 1;
constexpr int kFirstSpreadField = 6;

/// The super over and the super chase choose the bowling for the batsman, whoever's name is on the card.
BowlingType bowlingTypeOfTheBall() {
    if (GameController::inMode(PlayMode::SuperChase)) {
        return playRandom().pick(std::array{BowlingType::Fast, BowlingType::OffSpin, BowlingType::LegSpin});
    }
    if (!GameController::inMode(PlayMode::SuperOver)) {
        return GameController::bowler().BowlerList.bowlingRank.value_or(BowlingType::Medium);
    }
    // With the user bowling, the type already chosen stays. Otherwise the level decides: level 4
    // gives fast bowling, level 7 one of the two spins at random.
    if (GameController::userBowls()) return GameController::delivery.BowlerType;
    if (GameController::levels.LevelId % 2 == 0) return BowlingType::Fast;
    return playRandom().pick(std::array{BowlingType::OffSpin, BowlingType::LegSpin});
}

void SetGameDatas() {
    DeliveryState& delivery = GameController::delivery;
    // A player without a stored hand leaves the previous value standing.
    delivery.StrikerHand = GameController::striker().BatsmanList.BattingHand.value_or(delivery.StrikerHand);
    delivery.BowlerHand = GameController::bowler().BowlerList.BowlingHand.value_or(delivery.BowlerHand);
    delivery.BowlerType = bowlingTypeOfTheBall();
}

void drawComputersField() {
    MatchProgress& match = GameController::match;
    // The bounds passed are 1 and 6 in a power play, and 6 and 11 outside it.
    const int first = match.PowerPlay ? kFirstPowerPlayField : kFirstSpreadField;
    match.computerFielderChangeIndex = playRandom().range(first, first + kFieldsOfAKind);
}

}  // namespace

void InningsFlow::NewInnings() {
    MatchProgress& match = GameController::match;
    MatchStatus& status = crew_.status;
    status.action = InterfacePhase::None;
    status.CanPauseGame = status.inningsCompleted = match.InningsCompleted = false;
    match.freeHit.setOwed(false);
    match.NewOver = true;
    match.RunRate = 0;
    GameMode::instance()->PlayComentary(match.currentInnings == 0 ? "FirstInnings" : "SecondInnings");
    if (GameController::rules().eachSideBatsTwice()) {
        GameController::setup.GameStartsFromSave = false;
        preferences().deleteKey(keyWithMode("perMatchEdgeCount"));
    }

    // Both sides start each innings with the full number of reviews; none are carried over from
    // the innings before.
    GameController::myTeam().noofDRSLeft = GameController::opponentTeam().noofDRSLeft = sim::kReviewsPerInnings;
    SetTeamIndex();
    SetFielders();
    crew_.book.openInnings();
    ScoreBoard::instance()->ShowTargetScreen(isChase());
    refreshScore(status);
    PreviewScreen::instance()->showFieldChangedAlert(false);
    Tutorial::instance()->hideTutorial();
    MatchController::instance()->NewInnings();
    MatchController::instance()->ResetFielders();

    // Without an intro nothing would call `IntroCompleted`, so play starts directly.
    if (!GameController::rules().hasIntro) return startPlay();
    status.action = InterfacePhase::Intro;
    IntroScript::instance()->StartGameIntro();
}

void InningsFlow::IntroCompleted() {
    if (crew_.status.action == InterfacePhase::Intro) startPlay();
}

// Clears the cards of the previous innings before any is shown, then ends the intro's scene and
// animation. The first ball is not bowled here.
void InningsFlow::startPlay() {
    BattingScorecard::instance()->ResetBattingCard();
    BowlingScorecard::instance()->ResetBowlingScorecard();
    BowlingScorecard::instance()->OverCompleted();
    ScoreBoard::instance()->NewOver();
    MatchController::instance()->StopIntroFielderAnimation();
    IntroScript::instance()->EndIntroCutScene();
    BatsmanRecord::instance()->Show(false);
    ShowBattingScoreCard();
}

void InningsFlow::resume() {
    // Worked out afresh from the loaded match, as the flag in `status` doesn't yet describe it.
    crew_.status.inningsCompleted = CheckForInningsComplete();
    if (!crew_.status.inningsCompleted) return playOn();
    closeInnings();
    // Here the card comes up even after the last innings, and `ShowScoreCard` goes on to the
    // result from there.
    if (GameController::rules().eachSideBatsTwice()) return ShowBattingScoreCard();
    leaveInnings();
}

void InningsFlow::CheckForOverComplete() {
    if (!GameController::rules().inningsEnds) return;
    if (!crew_.status.inningsCompleted) return playOn();
    closeInnings();
    // The last innings goes straight to the result. After an earlier one the card is shown first,
    // and leaving it leads to the target screen.
    if (isLastInnings()) return leaveInnings();
    ShowBattingScoreCard();
}

void InningsFlow::playOn() {
    if (crew_.book.overComplete()) return NewOver();
    BowlNextBall();
}

void InningsFlow::BowlNextBall() {
    MatchProgress& match = GameController::match;
    // Has to come before `newBall` below, which forgets the ball that `dismissed` looks at. The
    // flag outlives a ball only if that ball took a wicket.
    if (!crew_.aftermath.dismissed()) match.HattrickBall = false;
    match.fielderPrevIndex = match.fielderChangeIndex;
    // Lets `Booking` accept one result; without it the coming ball would be logged as an error and
    // not booked.
    crew_.status.ballInPlay = true;
    crew_.aftermath.newBall();
    crew_.phases.newBall();
    crew_.gestures.newBall();
    SetFielders();
    // The hands and the bowling type must be settled before the field is told to bowl further
    // down.
    SetGameDatas();
    showStripAndMap(true);
    ScoreBoard::instance()->UpdateScoreCard();
    MatchController::instance()->BowlNextBall(GameController::battingSide(), GameController::bowlingSide());
    BattingControls::instance()->LoftMeterFill(match.StrikerIndex);
}

void InningsFlow::NewOver() {
    MatchController& field = *MatchController::instance();
    crew_.book.openOver();
    // The computer sets a field only while the user bats, and draws a new one for each over.
    if (GameController::userBats()) drawComputersField();
    field.ShowPreviewCamera(false);
    ScoreBoard::instance()->NewOver();
    hidePlayPanels();
    forbidPause(crew_.status);
    if (!GameController::rules().hasScorecards) {
        BowlingScorecard::instance()->Continue();
    } else {
        ShowBattingScoreCard();
    }
    BowlingScorecard::instance()->OverCompleted();
    field.NewOver();
}

// Shared by a normal end and a loaded match that was already complete. It resets the chosen fields
// and no-ball state and marks the innings as over, but leaves the next screen to the caller.
void InningsFlow::closeInnings() {
    MatchProgress& match = GameController::match;
    match.InningsCompleted = true;
    match.fielderChangeIndex = 1;
    match.computerFielderChangeIndex = 0;
    MatchController::instance()->resetNoBallVairables();
    MatchController::instance()->ShowPreviewCamera(false);
    hidePlayPanels();
    forbidPause(crew_.status);
    BowlingScorecard::instance()->InningsCompleted();
}

void InningsFlow::leaveInnings() {
    if (isLastInnings()) return GameOverScreen::instance()->Hide(false);
    crew_.status.action = InterfacePhase::Target;
    TargetScreen::instance()->Hide(false);
}

void InningsFlow::ShowBattingScoreCard() {
    NavigationBack::instance()->disableDeviceBack = false;
    MatchController::instance()->ShowPreviewCamera(false);
    if (!GameController::rules().hasScorecards) return;

    MatchStatus& status = crew_.status;
    // Opened from the pause menu, the card must lead back there and not into play.
    if (!status.isGamePaused) status.action = InterfacePhase::BattingCard;
    status.CanPauseGame = false;
    PauseGameScreen::instance()->Hide(true);
    // With 12 balls bowled and the innings still open this is true, and a summary may be enough.
    // With no ball bowled, or the innings complete, the whole card is shown.
    const bool betweenOvers = GameController::battingTeam().currentMatchBalls > 0 && !status.inningsCompleted;
    if (GameController::inMode(PlayMode::SuperOver) && GameController::userBowls()) {
        ShowBowlingScorecard();
    } else if (GameController::rules().hasOverSummaries && betweenOvers && !fromMainMenu_) {
        AfterOverSummary::instance()->ShowMe();
    } else {
        PauseGameScreen::instance()->showBackdrop();
        BattingScorecard::instance()->Hide(false);
        BattingScorecard::instance()->UpdateScoreCard();
    }
    // Cleared whichever card came up, so a resumed match gets the whole card once and summaries
    // from then on.
    fromMainMenu_ = false;
}

void InningsFlow::ShowBowlingScorecard() {
    if (!crew_.status.isGamePaused) crew_.status.action = InterfacePhase::BowlingCard;
    BowlingScorecard::instance()->Hide(false);
}

// Leaves the cards. A completed innings moves on to the target or the result; otherwise the next
// ball is bowled directly, without the over check in `playOn`, because the over was opened before
// the card appeared.
void InningsFlow::ShowScoreCard() {
    crew_.status.action = InterfacePhase::None;
    PauseGameScreen::instance()->Hide(true);
    if (crew_.status.inningsCompleted) return leaveInnings();
    BowlingScorecard::instance()->ContinueSelected();
    BowlNextBall();
}

}  // namespace cricket::rules
