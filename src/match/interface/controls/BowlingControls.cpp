/*
 * Takes one ball from a fresh speed meter to the speed and movement stored in
 * GameController::delivery. ActivateBowlingControls resets the widgets, then either starts the
 * user's sweeping meter or draws the computer's values. LockSpeed and LockAngle move the stage
 * from Speed to Movement to Locked, and each ignores a call made in any other stage, so they must
 * come in that order. The meter's fill, the ball's rotation and swingValue are the working state:
 * what the widgets show is what gets bowled. LockAngle ends the sequence by handing the ball to
 * GameMode.
 */
#include "match/interface/controls/BowlingControls.h"

#include <algorithm>
#include <cmath>

#include "data/GameController.h"
#include "engine/core/Random.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"

namespace cricket {
namespace {

constexpr float kRestingReading = 0.4F;
constexpr float kMeterSweepSeconds = 1;
constexpr float kSwingPictureSeconds = 0.2F;
constexpr float kNeedleSweepSeconds = 0.5F;
constexpr float kUserSpeedPerReading = 15;
constexpr float kNeedleDegreesPerTurn = 4;

// The needle turns anticlockwise, so a negative angle points to the right.
constexpr int kTurnToTheRight = -52;
constexpr int kTurnToTheLeft = 50;

constexpr float kComputerSlowest = 0.2F;
constexpr float kComputerFastestFair = 0.642F;
constexpr float kComputerFastest = 0.813F;
constexpr float kComputerFullSpeedReading = 0.715F;
constexpr int kComputerTopSpeed = 10;
constexpr float kComputerNoBallChance = 0.02F;
constexpr float kComputerSwingChance = 0.5F;

bool bowlsSpin() {
    return isSpin(GameController::delivery.BowlerType);
}

// Off spin from a right-hander and other spin from a left-hander share the right-hand end, -52;
// the other two pairings swing to 50. It is meant for spinners, since anything that is not off
// spin counts as the other kind.
int endAngle() {
    const DeliveryState& delivery = GameController::delivery;
    const bool offSpin = delivery.BowlerType == BowlingType::OffSpin;
    return offSpin == (delivery.BowlerHand == Hand::Right) ? kTurnToTheRight : kTurnToTheLeft;
}

// Runs the sweep back and forth without end, so whatever is played through this must be stopped by
// stopMeters.
Tween toAndFro(Tween sweep) {
    return std::move(sweep).ease(Ease::Linear).loops(kForever, LoopMode::Yoyo);
}

}  // namespace

BowlingControls::BowlingControls(Widgets widgets) : widgets_(std::move(widgets)) {
    widgets_.controls.hide();
}

void BowlingControls::Hide(bool hidden) {
    widgets_.controls.setVisible(!hidden && !GameController::rules().netBowling);
}

void BowlingControls::ActivateBowlingControls() {
    GameMode::instance()->status().CanPauseGame = true;
    // The reset comes before the computer's branch because LockSpeed does nothing unless the stage
    // is back at Speed.
    ResetSpeedOMeter();
    MatchController::instance()->ShowAllPlayers();
    if (GameController::userBats()) {
        bowlForComputer();
        return;
    }
    setReading(startValue);
    meter_ = play(toAndFro(
        tween::value(startValue, endValue, kMeterSweepSeconds, [this](float reading) { setReading(reading); })));
}

void BowlingControls::ResetSpeedOMeter() {
    // Running meters are stopped first; otherwise their callbacks would go on overwriting the
    // resting values set below.
    stopMeters();
    action = Stage::Speed;
    currentSpeed = 0;
    setReading(kRestingReading);
    showSwing(kStraightBall);
    widgets_.SpinBall.rotation = 0;

    // A super chase picks the kind of bowler on the field, whatever the roster says.
    const bool showsNeedle = GameController::inMode(PlayMode::SuperChase)
                                 ? MatchController::instance()->currentBowlerType() == BowlerKind::Spin
                                 : bowlsSpin();
    widgets_.spinBallHolder.setVisible(showsNeedle);
    widgets_.swingHolder.setVisible(!showsNeedle);
}

void BowlingControls::bowlForComputer() {
    Random& random = playRandom();
    // When this chance fails, the straight ball set by the reset stands. A swing drawn for a
    // spinner is only a picture, as LockAngle then sends the angle instead.
    if (random.chance(kComputerSwingChance)) showSwing(random.range(0, kSwingCodes));

    if (random.chance(kComputerNoBallChance) && !GameController::rules().netBowling) {
        setReading(random.uniform(kComputerFastestFair, kComputerFastest));
        MatchController::instance()->computerCanNowBowlNoBall();
    } else {
        setReading(random.uniform(kComputerSlowest, kComputerFastestFair));
    }
    const auto speed = static_cast<int>(getArrowPos() * kComputerTopSpeed / kComputerFullSpeedReading);
    // Set before LockSpeed, which works out a speed of its own only when the user bowls and
    // otherwise sends this one.
    currentSpeed = std::clamp(speed, 1, kComputerTopSpeed);
    LockSpeed();
}

void BowlingControls::LockSpeed() {
    if (action != Stage::Speed) return;
    // The stage moves on before anything else, so a second tap is ignored, and LockAngle, called
    // at the end for the computer, finds the stage it needs.
    action = Stage::Movement;
    // Stopping must come before the selector or needle starts below, because it stops those too.
    stopMeters();
    GameMode::instance()->speedLocked();
    // The fraction is dropped and 1 is the least: a reading of 0.05 gives 0.75 and so 1, while
    // 0.85 gives 12.75 and so 12.
    if (GameController::userBowls()) currentSpeed = std::max(1, static_cast<int>(getArrowPos() * kUserSpeedPerReading));
    GameController::delivery.BowlingSpeed = currentSpeed;

    if (bowlsSpin()) {
        InitAngleOMeter();
    } else {
        startSwing();
    }
    // The computer has no second tap, so its swing or angle is locked in the same call.
    if (!GameController::userBowls()) LockAngle();
}

void BowlingControls::startSwing() {
    if (!GameController::userBowls()) return;
    // The user's selector starts from code 0, not from the straight ball the reset left showing.
    showSwing(0);
    swingSelector_ = repeat(kSwingPictureSeconds, kSwingPictureSeconds, [this] { ChangeSwingParameter(); });
}

void BowlingControls::InitAngleOMeter() {
    if (GameController::userBowls()) {
        needle_ = play(toAndFro(tween::rotate(widgets_.SpinBall, static_cast<float>(endAngle()), kNeedleSweepSeconds)));
    } else {
        widgets_.SpinBall.rotation = static_cast<float>(playRandom().range(0, endAngle()));
    }
}

void BowlingControls::LockAngle() {
    if (action != Stage::Movement) return;
    action = Stage::Locked;
    stopMeters();
    if (bowlsSpin()) {
        // The sign is dropped, so only the amount of turn is sent: a needle at -52 gives 13 and
        // one at 50 gives 12.5.
        GameController::delivery.BowlingAngle = std::abs(widgets_.SpinBall.rotation) / kNeedleDegreesPerTurn;
    } else {
        GameController::delivery.BowlingSwing = static_cast<float>(swingValue);
    }
    GameMode::instance()->SendBowlingDatasToGame();
}

void BowlingControls::ChangeSwingParameter() {
    // Wraps round after the last picture: code 4 is followed by 0.
    if (!bowlsSpin()) showSwing((swingValue + 1) % kSwingCodes);
}

void BowlingControls::ChangeSwing() {
    if (GameController::userBowls()) ChangeSwingParameter();
}

void BowlingControls::showSwing(int code) {
    swingValue = code;
    widgets_.SwingLines.texture = widgets_.anim[code];
}

void BowlingControls::stopSwingAngle() {
    swingSelector_.stop();
}

void BowlingControls::stopMeters() {
    meter_.stop();
    needle_.stop();
    stopSwingAngle();
}

float BowlingControls::getArrowPos() const {
    return widgets_.YelloFillMeter.fill();
}

void BowlingControls::clearSpeedMeter() {
    setReading(0);
}

void BowlingControls::setReading(float reading) {
    widgets_.YelloFillMeter.setFill(reading);
    Placement& arrow = widgets_.SpeedArrow.placement;
    // Both anchors get the same x, which pins the arrow to one point of its parent: a reading of
    // 0.4 puts it 40 percent of the way across.
    arrow.anchorMin.x = arrow.anchorMax.x = reading;
}

}  // namespace cricket
