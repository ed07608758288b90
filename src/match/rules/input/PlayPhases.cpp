/*
 * Opens and closes the user's controls in step with the delivery, and records in status_.action
 * which of them is live. When the user bowls, ShowBowlingInterface starts the speed meter,
 * stopMeter moves on to swing or spin, and SendBowlingDatasToGame ends the metering and starts the
 * ball. When the user bats, userAction_ goes from Stepping to Swiping and back to None as the ball
 * is bowled, played and run on. Most batting calls do nothing during a replay, so that a replayed
 * ball does not open the controls again.
 */
#include "match/rules/input/PlayPhases.h"

#include "data/GameController.h"
#include "engine/storage/Preferences.h"
#include "match/interface/controls/BattingControls.h"
#include "match/interface/controls/BowlingControls.h"
#include "match/interface/controls/PreviewScreen.h"
#include "match/interface/overlays/Tutorial.h"
#include "match/interface/strip/ScoreBoard.h"
#include "match/rules/MatchStatus.h"
#include "match/rules/scoring/MatchFormat.h"
#include "match/simulation/MatchController.h"

namespace cricket::rules {
namespace {

constexpr int kBallsWithTheTutorial = 2;
constexpr float kRunRequestSeconds = 1;

bool userIsBatting() {
    return GameController::userBats() && !GameController::delivery.ReplayShowing;
}

}  // namespace

void PlayPhases::ShowBowlingInterface(bool open) {
    if (status_.gameQuit) return;
    status_.action = open ? InterfacePhase::Bowling : InterfacePhase::None;
    BowlingControls& controls = *BowlingControls::instance();
    controls.Hide(!open);
    if (!open) {
        // With the bowling panel gone, a chase shows what is still needed.
        if (isChase()) ScoreBoard::instance()->TargetToWin();
        return;
    }
    // When the other side bowls no meter is started, so stopMeter and changeSwing have nothing to
    // act on.
    if (GameController::userBowls()) {
        bowlingControl_ = Meter::Speed;
        PreviewScreen::instance()->hideBtns(true);
    }
    ScoreBoard::instance()->BowlerToBatsman();
    controls.ActivateBowlingControls();
}

void PlayPhases::stopMeter() {
    if (bowlingControl_ == Meter::Speed) {
        bowlingControl_ = Meter::SwingOrSpin;
        BowlingControls::instance()->LockSpeed();
    } else if (bowlingControl_ == Meter::SwingOrSpin) {
        // The meter stays on SwingOrSpin here; SendBowlingDatasToGame is what sets it to None.
        BowlingControls::instance()->LockAngle();
    }
}

void PlayPhases::changeSwing() {
    // The swing can be changed only while the speed meter runs, before the first tap.
    if (bowlingControl_ == Meter::Speed) BowlingControls::instance()->ChangeSwingParameter();
}

void PlayPhases::speedLocked() {
    MatchController::instance()->BlockBowlerSideChange();
    PreviewScreen::instance()->hideBtns(false);
}

void PlayPhases::SendBowlingDatasToGame() {
    bowlingControl_ = Meter::None;
    MatchController::instance()->StartBowling();
}

void PlayPhases::EnableMovement(bool enabled) {
    if (!userIsBatting()) return;
    if (!enabled) return Tutorial::instance()->hideTutorial();
    // The shot controls open along with the stepping, and status_.action becomes Shot, not a phase
    // of its own.
    EnableShot(true);
    userAction_ = BattingAction::Stepping;
    showOwedTutorial();
    MatchController::instance()->offerShotTutorial();
}

// Shows at most one hint per ball, the positioning one first. Progress is stored, so a finished
// tutorial does not return in a later match.
void PlayPhases::showOwedTutorial() {
    TutorialProgress& progress = GameController::tutorials;
    if (!progress.battingTutorialCompleted) {
        ShowTutorial(TutorialHint::Positioning);
        // The first ball raises the count to 1 and returns; the second raises it to 2 and marks
        // the tutorial completed. The lofted shot's hint can then come on the third. The count
        // itself is not stored, so a new PlayPhases starts again from 0.
        if (++battingmoveCount_ < kBallsWithTheTutorial) return;
        progress.battingTutorialCompleted = true;
        preferences().setInt(kBattingTutorialKey, 1);
    } else if (!progress.battingShotTutorialCompleted) {
        ShowTutorial(TutorialHint::LoftedShot);
        progress.battingShotTutorialCompleted = true;
        preferences().setInt(kShotTutorialKey, 1);
    }
}

void PlayPhases::EnableShot(bool enabled) {
    // Comes before the check on who bats, so that a hint is also taken away during a replay.
    if (!enabled) Tutorial::instance()->hideTutorial();
    if (!userIsBatting()) return;
    BattingControls::instance()->Hide(false);
    BattingControls::instance()->EnableShot(enabled);
    status_.action = enabled ? InterfacePhase::Shot : InterfacePhase::None;
}

void PlayPhases::EnableShotSelection(bool enabled) {
    // Passing false changes nothing: swiping ends with EnableRun or newBall.
    if (enabled && userIsBatting()) userAction_ = BattingAction::Swiping;
}

void PlayPhases::EnableRun(bool enabled) {
    // Reset whatever the argument and whoever bats, since the time for a swipe is over once
    // running is decided.
    userAction_ = BattingAction::None;
    if (!userIsBatting()) return;
    status_.action = enabled ? InterfacePhase::Run : InterfacePhase::None;
    BattingControls::instance()->EnableRun(enabled);
}

void PlayPhases::EnableCancelRun(bool enabled) {
    if (userIsBatting()) BattingControls::instance()->EnableCancelRun(enabled);
}

void PlayPhases::InitRun(bool takeRun) {
    MatchController::instance()->InitRun(takeRun);
    // Without this, an older request's timer would withdraw the newer one. After requests at 0 s
    // and 0.8 s, the second would end at 1 s instead of 1.8 s.
    runRequest_.stop();
    // A request lapses after a second, so that an old tap does not set the batsmen running later.
    runRequest_ = tasks_.after(kRunRequestSeconds, [] { MatchController::instance()->InitRun(false); });
}

void PlayPhases::ShowTutorial(TutorialHint hint) {
    Tutorial& tutorial = *Tutorial::instance();
    // Clears the hint on show first, so that two are not shown together and none stays up over a
    // replay.
    tutorial.hideTutorial();
    if (GameController::delivery.ReplayShowing) return;
    switch (hint) {
        case TutorialHint::Positioning: return tutorial.showPositionHolder();
        case TutorialHint::Shot: return tutorial.showShotHolder();
        case TutorialHint::LoftedShot: return tutorial.showLoftedShotHand();
        case TutorialHint::Bowling: return;
    }
}

}  // namespace cricket::rules
