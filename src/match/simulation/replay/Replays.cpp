/*
 * Runs a replay from the reset field to the booking of its result. `SkipReplay` and `endReview`
 * both lead to `finish`, which hides the replay and posts a result that still waits; a referred
 * ball has its verdict announced first.
 */
#include "match/simulation/replay/Replays.h"

#include "data/GameController.h"
#include "engine/animation/Animator.h"
#include "match/simulation/replay/SlowMotion.h"
#include "match/simulation/umpiring/ThirdUmpire.h"

namespace cricket::sim {

void Replays::ShowReplay() {
    play_.replayMode = true;
    clock().setTimeScale(1);
    // The reset comes before `StartBowling`, which does nothing on a field that isn't ready, and
    // before the camera starts its tweens.
    rerun_.ResetAll();
    rerun_.StartBowling();
    // A review brings its own cameras.
    if (!GameController::delivery.reviewReplay) camera_.ActivateReplayCamera();
}

void Replays::slowForTheDelivery() {
    if (!play_.replayMode) return;
    camera_.followTheBall();
    clock().setTimeScale(kReplayTimeScale);
}

void Replays::SkipReplay() {
    // A second skip during the verdict must not announce it again.
    if (GameController::delivery.reviewReplay || verdict_.running()) return;
    if (!play_.record.referredFrom || play_.record.booked) return finish();
    // Has to precede the start of the verdict, as it stops every task in `play_.tasks`.
    stopTheAction();
    verdict_ = play_.tasks.start(announceAndPost());
}

Sequence Replays::announceAndPost() {
    co_await announceThirdUmpiresVerdict(play_);
    finish();
}

void Replays::endReview() {
    GameController::delivery.reviewReplay = false;
    finish();
}

void Replays::finish() {
    // When the ball is booked already, the rules start the next one from inside `HideReplay`.
    const bool resultIsWaiting = !play_.record.booked;
    HideReplay();
    if (resultIsWaiting) deadBall_.post();
}

void Replays::HideReplay() {
    stopTheAction();
    play_.replayMode = false;
    placement_.reactToBoundary(deadBall_.lineFreeHit());
    play_.rules->ReplayCompleted();
}

void Replays::stopTheAction() {
    const Field& field = play_.field;
    play_.tasks.stopAllTasks();
    play_.action = DeliveryPhase::Idle;
    play_.ball.hide();
    camera_.hold();
    // Stopping the tasks first also drops the one from `slowTheReplay` that would return the clock
    // to half speed.
    clock().setTimeScale(1);

    for (const auto& fielder : field.fielders) fielder->animator.crossFade("idle");
    for (Person* person : {field.wicketKeeper.get(), field.fielder10.get(), field.batsman.get(), field.runner.get()}) {
        person->animator.crossFade("idle");
    }
    // A run-up that is cut short must not go on to release a ball.
    field.bowler->animator.stop();
}

}  // namespace cricket::sim
