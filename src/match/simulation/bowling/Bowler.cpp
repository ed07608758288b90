/*
 * Carries a delivery from the bowling controls to the ball in flight. `readControls` turns the
 * settings into pace, swing and spin, which `ReleaseTheBall` makes into a flight and launches, and
 * `BowlingBallMovement` then steps it along and bounces it. An overstep is kept in
 * `play_.delivery` and shown during the run-up, so `startRunUp` has to come before
 * `checkForLineNoBall`.
 */
#include "match/simulation/bowling/Bowler.h"

#include "data/GameController.h"
#include "engine/scene/SceneObject.h"
#include "match/simulation/field/ClipNames.h"

namespace cricket::sim {

namespace {

/// Beyond this reading of the speed meter he strains for pace and oversteps.
constexpr float kOverstepFrom = 0.645F;
constexpr float kTurnPerAngleUnit = 0.4F;
constexpr float kStraightSwingCode = 2;
constexpr float kSwingPerCode = 0.75F;
constexpr float kOverstepSlowMotion = 0.05F;

}  // namespace

void Bowler::reset() {
    stride_ = Stride::Approaching;
    controlsHidden_ = false;
    const BowlerKind kind = play_.matchup.currentBowlerType;
    // The others' run-ups are anchored near the crease, so they need the idle that knows where they start.
    play_.field.bowler->animator.play(kind == BowlerKind::Fast ? "Morvesh_BowlerIdle" : clips::bowlerIdle(kind));
    play_.field.bowler->showBall(true);
    if (kind == BowlerKind::Fast) play_.ball.spinSeamUp();
}

// Pace is taken in every mode, but net bowling leaves swing and spin as they are.
void Bowler::readControls() const {
    const DeliveryState& controls = GameController::delivery;
    Delivery& delivery = play_.delivery;
    delivery.bowlingSpeed = static_cast<float>(controls.BowlingSpeed);
    if (play_.matchup.userBowls() && play_.screens->getArrowPos() > kOverstepFrom) overstep();

    if (GameController::rules().netBowling) return;
    if (play_.matchup.isSpinner()) {
        // The sign of the angle is dropped, as the side is fixed by the bowler: 10 and -10 both
        // turn by 4.
        const float turn = std::abs(controls.BowlingAngle) * kTurnPerAngleUnit;
        delivery.spinValue = play_.matchup.spinsTowardPlusX ? -turn : turn;
    } else {
        // Code 2 is straight; code 4 gives a swing of 1.5 and then a spin of -3.
        delivery.swingValue = (controls.BowlingSwing - kStraightSwingCode) * kSwingPerCode;
        // It carries on off the pitch the way it was curving.
        delivery.spinValue = -2 * delivery.swingValue;
    }
}

// A replay keeps the heel position already in the delivery; a fresh draw would show a different
// overstep.
void Bowler::overstep() const {
    if (play_.replayMode) return;
    play_.delivery.overStepBall = true;
    play_.delivery.bowlerHeelPosForNoBall = playRandom().uniform(0.25F, 0.29F);
}

void Bowler::startRunUp() {
    ClipState& clip = play_.field.bowler->animator.restart(clips::runUp(play_.matchup.currentBowlerType));
    clip.speed = 1;
    runUp_ = &clip;
}

// The stride moves on one stage at a time, so the shift forward is made once although this runs in
// every step. Frames are compared with `>=` because a step can jump over the exact one.
void Bowler::checkForLineNoBall() {
    if (!play_.delivery.overStepBall) return;
    const bool fast = play_.matchup.currentBowlerType == BowlerKind::Fast;
    const float landingFrame = fast ? 78 : 156;
    const float deliveryFrame = fast ? 84 : 166;

    if (stride_ == Stride::Approaching && runUp_->frame() >= landingFrame) {
        stride_ = Stride::Landed;
        const Vec3 tooFar = kForward * play_.delivery.bowlerHeelPosForNoBall;
        play_.field.bowler->object.moveBy(tooFar);
        play_.field.fielder10->object.moveBy(tooFar);
    } else if (stride_ == Stride::Landed && runUp_->frame() >= deliveryFrame) {
        stride_ = Stride::Delivering;
        if (play_.replayMode) clock().setTimeScale(kOverstepSlowMotion);
    }
}

// The time stored last is what `Striker::isTimeToSwing` counts from, so it has to be set in the
// same step as the launch.
void Bowler::ReleaseTheBall() const {
    const Delivery& delivery = play_.delivery;
    const Flight flight = FindBowlingParameters(delivery);
    play_.ball.launch(flight, BallStatus::Bowling);
    play_.screens->recordFlight({flight.ballAngle, flight.horizontalSpeed, flight.arc.height, delivery.ballSpotLength(),
                                 delivery.swingValue, delivery.spinValue});
    play_.field.bowler->showBall(false);
    play_.facts.ballReleasedTime = clock().now();
}

// The callback changes the flight where the ball lands, so the rest of its way follows the bounce.
// A held ball isn't moved.
void Bowler::BowlingBallMovement() {
    Ball& ball = play_.ball;
    if (ball.status == BallStatus::Held) return;
    ball.fly(clock().delta(), [&](Flight& landed) {
        bounceOffThePitch(landed, play_.delivery);
        ball.spinHard();
    });

    if (!controlsHidden_ && ball.position().z > markers::hideBowlingInterfaceZ) {
        controlsHidden_ = true;
        play_.rules->ShowBowlingInterface(false);
    }
}

void hurryTheFollowThrough(const Play& play) {
    play.field.bowler->animator.state(clips::runUp(play.matchup.currentBowlerType)).speed = 3;
}

}  // namespace cricket::sim
