/*
 * Plays the bowler's second figure as a state machine that ActivateBowler() moves on by one step
 * per call. It waits in Bowling for the run-up clip to end, swaps the figures, and in Idle lets
 * the ball's status choose between an appeal, a fetch and a run to the stumps. The real bowler is
 * only hidden, not moved. reset() must come before the first step of each ball, because it finds
 * the run-up clip that isTimeToTakeOver() reads.
 */
#include "match/simulation/fielding/BowlersDouble.h"

#include "engine/scene/SceneObject.h"
#include "match/simulation/field/ClipNames.h"
#include "match/simulation/fielding/Movement.h"
#include "match/simulation/fielding/Stations.h"

namespace cricket::sim {

namespace {

constexpr float kFetchingSpeed = 7;
constexpr float kStoopsWithinMetres = 1;
constexpr float kBallInHandFrame = 16;

}  // namespace

void BowlersDouble::reset() {
    status_ = Status::Bowling;
    // The clip depends on the type of bowler, so the matchup must be up to date before this runs.
    runUp_ = &play_.field.bowler->animator.state(clips::runUp(play_.matchup.currentBowlerType));
    bowler().animator.play("idle");
    bowler().animator.setReach(std::nullopt);
    bowler().show(false);
    bowler().showBall(false);
}

void BowlersDouble::ActivateBowler() {
    switch (status_) {
        case Status::Bowling:
            if (isTimeToTakeOver()) takeOver();
            break;
        case Status::Idle: react(); break;
        case Status::Fetching: fetch(); break;
        case Status::PickupAttempt:
            if (hasReached(*pickUp_, kBallInHandFrame)) pickUp();
            break;
        case Status::PickedUp:
            // A time of 0 is taken to mean that the pick-up clip has run out. Until then the
            // return is not reported to lineCalls_.
            if (pickUp_->time != 0) break;
            status_ = Status::Finish;
            bowler().animator.crossFade("idle");
            lineCalls_.returned(End::Bowlers, 0);
            break;
        case Status::WaitForBall:
            if (!play_.facts.caught) break;
            status_ = Status::Finish;
            bowler().animator.crossFade("appeal").speed = 1;
            break;
        case Status::RunningToStumps:
        case Status::Finish: break;
    }
}

bool BowlersDouble::isTimeToTakeOver() const {
    constexpr float kSecondsOfOverlap = 0.16F;
    // A run-up time of 0 also counts as finished. With a clip of 3 seconds the swap comes once
    // 2.84 have passed, so the two figures change places while the follow-through is still moving.
    if (runUp_->time == 0 || runUp_->time > runUp_->length() - kSecondsOfOverlap) return true;
    // A spinner has hardly left the crease, and turns round at once to ask.
    return play_.ball.status == BallStatus::OnPads && play_.record.lbwAppeal && play_.matchup.isSpinner();
}

void BowlersDouble::takeOver() {
    status_ = Status::Idle;
    play_.field.bowler->show(false);
    bowler().show(true);
}

void BowlersDouble::react() {
    // If no branch below fits, he stays in Idle and looks again on the next call. The dead ball on
    // the pads has to be tested before the live one, or he would run to fetch it instead of
    // appealing.
    const BallStatus ball = play_.ball.status;
    if (ball == BallStatus::Bowled) {
        status_ = Status::Finish;
        // On a free hit there is no appeal, so Finish is set above and not left to appeal().
        if (!play_.delivery.freeHit) appeal("appeal");
    } else if (ball == BallStatus::OnPads && play_.facts.isDead) {
        appeal("lbwAppeal");
    } else if (ball == BallStatus::OnPads || play_.blocked()) {
        status_ = Status::Fetching;
        bowler().animator.crossFade("run");
    } else if (play_.struck()) {
        runToTheStumps();
    }
}

void BowlersDouble::appeal(std::string_view clip) {
    status_ = Status::Finish;
    bowler().animator.crossFade(clip, 0.1F).speed = 0.45F;
    play_.commentary("LBW Appeal");
}

void BowlersDouble::fetch() {
    // Somebody else has the ball in hand or play has stopped, so he gives up the fetch.
    if (play_.facts.stopTheFielders) {
        status_ = Status::Finish;
        bowler().animator.crossFade("idle");
        return;
    }
    stepToward(bowler(), play_.ball.position(), kFetchingSpeed);
    if (play_.ball.distanceTo(bowler().object.position()) >= kStoopsWithinMetres) return;

    status_ = Status::PickupAttempt;
    // Chase::act() reads the same flag and pulls up whoever is still running. It does not stop the
    // bowler himself, since his status has already left Fetching.
    play_.facts.stopTheFielders = true;
    pickUp_ = &snapInto(bowler(), "lowCatch", 5);
    reachForTheBall(bowler(), play_.ball);
}

void BowlersDouble::pickUp() {
    status_ = Status::PickedUp;
    pickUp_->speed = 1;
    play_.ball.giveTo(bowler());
}

void BowlersDouble::runToTheStumps() {
    const Vec3 station = bowlersStation(play_.pickupPoint()).place;
    // The time is fixed, not the speed, so a longer way is run faster: 7 metres in 0.7 seconds is
    // 10 metres a second.
    const float seconds = play_.matchup.isSpinner() ? 0.4F : 0.7F;
    status_ = Status::RunningToStumps;
    bowler().animator.crossFade("run", 0.1F);
    bowler().object.turnToward(station);
    // ActivateBowler() does nothing while he runs; this callback alone moves him on to
    // WaitForBall, which is what isAtTheStumps() reports. It holds this object, which must outlive
    // the tween.
    play_.tasks.play(tween::move(bowler().object, station, seconds).ease(Ease::Linear).onComplete([this] {
        status_ = Status::WaitForBall;
        bowler().animator.crossFade("idle");
        bowler().object.turnToward(play_.pickupPoint());
    }));
}

}  // namespace cricket::sim
