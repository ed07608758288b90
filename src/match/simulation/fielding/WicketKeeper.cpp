/*
 * Runs the keeper through a delivery. reset() puts him in his crouch, and
 * WicketKeeperPreBattingActions(), called step by step, has him judge the ball, go for it, take or
 * miss it and, where there is a chance, break the wicket for a stumping. After a shot
 * MoveWicketKeeperToStumps() brings him up for the throw instead. status_ decides which of these
 * can happen next, and misses and stumpings are recorded so that a replay repeats them.
 */
#include "match/simulation/fielding/WicketKeeper.h"

#include "engine/scene/SceneObject.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/fielding/Movement.h"
#include "match/simulation/fielding/Stations.h"
#include "match/simulation/replay/SlowMotion.h"
#include "match/simulation/umpiring/Judgements.h"

namespace cricket::sim {

namespace {

constexpr float kGlovesAhead = 0.5F;
// FieldersReturn breaks the wicket at the same frame of the same clip, so a change to the clip
// affects both.
constexpr float kBreaksTheWicketFrame = 8;

}  // namespace

void WicketKeeper::reset() {
    status_ = Status::Crouching;
    const Vec3 place =
        play_.matchup.isSpinner() ? markers::WicketKeeperInitPos4RHBSpin : markers::WicketKeeperInitPos4RHBFast;
    // The marker is for a right-hander; placeFor() fits it to the hand of the man batting.
    keeper().object.setPosition(placeFor(play_.matchup.currentBatsmanHand, place));
    keeper().object.setYaw(180);
    keeper().animator.play("Morvesh_KeeperPreIdle01");
    keeper().animator.setReach(std::nullopt);
    keeper().showBall(false);
}

void WicketKeeper::getReady() const {
    keeper().animator.crossFade(play_.matchup.isSpinner() ? "getReadyForSpin" : "getReady", 0.5F);
}

bool WicketKeeper::WicketKeeperPreBattingActions() {
    const Ball& ball = play_.ball;
    // A full toss is past the batsman before it has bounced.
    if (status_ == Status::Crouching && (ball.flight.ballNoOfBounce > 0 || ball.position().z > markers::kCreaseZ)) {
        ActivateWicketKeeper();
    }
    // He counts the ball as level half a metre in front of him, where his gloves are.
    const bool isLevel = ball.position().z > keeper().object.position().z - kGlovesAhead;
    // The clip starts when the ball is as many frames away as the clip needs to reach its catch.
    // These are separate tests, not else branches, so a ball that is already level can be judged,
    // gone for and taken in one step.
    if (status_ == Status::Judged &&
        (isLevel || ball.isWithinFrames(take_.catchingFrame, keeper().object.position()))) {
        attemptTheCatch();
    }

    // The stumping is finished from here too, so the calls must go on after he has taken the ball.
    if (status_ == Status::StumpingAttempt && hasReached(*stumpingClip_, kBreaksTheWicketFrame)) breakTheWicket();
    if (status_ != Status::CatchAttempt) return false;
    reachForTheBall(keeper(), ball);
    if (!isLevel) return false;

    // Set before takeTheBall(), which may move him on to StumpingAttempt. It also makes sure a
    // miss is reported once.
    status_ = Status::Done;
    if (!play_.replayMode) play_.record.keeperMissed = !take_.withinReach;
    if (!play_.record.keeperMissed) takeTheBall();
    return play_.record.keeperMissed;
}

void WicketKeeper::ActivateWicketKeeper() {
    constexpr float kRisesWithinMetres = 6;
    const Vec3 place = keeper().object.position();
    // A spinner's ball pitching 4 m from him counts as low, one pitching 7 m away does not.
    const bool low = play_.matchup.isSpinner() && groundDistance(play_.delivery.spot, place) < kRisesWithinMetres;
    take_ = chooseKeepersTake(play_.ball.flight, place, play_.struck(), low);
    status_ = Status::Judged;
    play_.CanShowCountDown = false;
}

void WicketKeeper::attemptTheCatch() {
    status_ = Status::CatchAttempt;
    snapInto(keeper(), take_.clip, play_.matchup.isSpinner() ? 1.5F : 1);
    SceneObject& body = keeper().object;
    if (take_.stepsAcross) play_.tasks.play(tween::move(body, body.position() + kRight * take_.offsetX, 0.2F));
}

void WicketKeeper::takeTheBall() {
    play_.ball.giveTo(keeper());
    // With a stumping on, the umpire isn't told of the take yet; breakTheWicket() settles what he
    // hears.
    if (hasAChanceToStump()) return attemptStumping();
    if (play_.struck()) makeFieldersToCelebrate(play_);
    umpire_.takenByTheKeeper();
}

bool WicketKeeper::hasAChanceToStump() const {
    if (!play_.matchup.isSpinner() || play_.struck() || take_.fullStretch || play_.delivery.freeHit) return false;
    // A stroke with a charge is what the stumping relies on: sendTheBatsmanBack() and
    // breakTheWicket() use both without checking again.
    return play_.facts.stroke && chargeOf(play_.facts.stroke->shot) != nullptr;
}

void WicketKeeper::attemptStumping() {
    constexpr float kLunge = 0.5F;
    status_ = Status::StumpingAttempt;
    // The step across may still be running and would pull him away from the lunge.
    stopTweensOf(keeper().object);
    keeper().object.moveBy(-kForward * kLunge);
    keeper().object.turnToward(markers::stump1Spot);
    keeper().animator.setReach(std::nullopt);
    stumpingClip_ = &snapInto(keeper(), "collectStumpAppeal");
    sendTheBatsmanBack();
    play_.sound("Beaten");
}

void WicketKeeper::sendTheBatsmanBack() {
    Person& batsman = *play_.field.batsman;
    const Shot shot = play_.facts.stroke->shot;
    // Some charges have their way back in the shot's own clip, so that clip jumps to the return
    // frame and plays on at 2.5 times the speed. The others need the separate clip below.
    if (const std::optional<float> returnFrame = chargeOf(shot)->returnFrame) {
        ClipState& clip = batsman.animator.state(clipOf(shot));
        clip.time = frameToSeconds(*returnFrame);
        clip.speed = 2.5F;
        batsmansReturn_ = &clip;
        return;
    }

    const float mirror = mirrorSign(play_.matchup.currentBatsmanHand);
    // Mirroring lets one range serve both hands: x = -0.3 with a sign of -1 gives 0.3, which is
    // inside it, and he turns to a yaw of 70.
    const float guard = batsman.object.position().x * mirror;
    if (guard > 0.1F && guard < 0.6F) batsman.object.setYaw(-70 * mirror);
    if (!play_.replayMode) play_.record.stumping.returnSpeed = playRandom().uniform(1, 1.2F);
    batsmansReturn_ = &snapInto(batsman, "ReturnToCrease2", play_.record.stumping.returnSpeed);
}

void WicketKeeper::breakTheWicket() {
    constexpr float kStumpingSlowMotion = 0.02F;
    status_ = Status::Done;
    if (!play_.replayMode) {
        const Charge& charge = *chargeOf(play_.facts.stroke->shot);
        // The verdict rests on how far the batsman's return clip has got when the wicket breaks,
        // so its speed matters to the result.
        const float frame = batsmansReturn_->frame();
        play_.record.stumping.isStumped =
            charge.returnFrame ? IsStumpOut(charge, frame) : IsStumpOut2(groundingOf(play_.field.striker), frame);
    }
    play_.field.stump1->play("legSideStumping");
    play_.tasks.play(tween::rotate(keeper().object, {0, 90, 0}, 0.5F).delay(0.2F));
    makeFieldersToCelebrate(play_);

    // Off a delivery that can't take a wicket the stumps are still broken, but the umpire hears of
    // an ordinary take and there is no appeal.
    if (!play_.delivery.canTakeWicket()) return umpire_.takenByTheKeeper();
    slowTheReplay(play_, kStumpingSlowMotion);
    lineCalls_.stumpingAppeal();
}

void WicketKeeper::seeTheStumpsHit() {
    status_ = Status::Done;
    if (!play_.delivery.plainFreeHit()) keeper().animator.crossFade("appealFast");
}

void WicketKeeper::seeThePadsHit(bool appealing) {
    status_ = Status::Done;
    if (!appealing) {
        ClipState& standUp = keeper().animator.crossFade("waitForBall");
        // Played backward from its end, the crouching clip brings him upright.
        standUp.time = standUp.length();
        standUp.speed = -1;
    } else if (!play_.delivery.plainFreeHit()) {
        keeper().animator.crossFade(play_.matchup.isSpinner() ? "appealSpin" : "appealFast");
    }
}

void WicketKeeper::MoveWicketKeeperToStumps() {
    const Station station = keepersStation(play_.shot().flight.ballAngle);
    const BowlerKind bowler = play_.matchup.currentBowlerType;
    // Only a keeper to bowling that is neither fast nor medium uses the station's own time, 0.3 to
    // 0.7 s.
    const float seconds = bowler == BowlerKind::Fast     ? 1
                          : bowler == BowlerKind::Medium ? 0.7F
                                                         : station.secondsFromStandingUp;

    status_ = Status::Running;
    // A step across that is still running would compete with the run for his position.
    stopTweensOf(keeper().object);
    keeper().animator.setReach(std::nullopt);
    keeper().animator.crossFade("keeperRun", 0.15F);
    keeper().object.turnToward(station.place);
    play_.tasks.play(tween::move(keeper().object, station.place, seconds).ease(Ease::Linear).onComplete([this] {
        // This makes isAtTheStumps() true, and a throw to his end isn't released before that.
        status_ = Status::WaitToCollect;
        keeper().animator.crossFade("idle");
        keeper().object.turnToward(play_.pickupPoint());
    }));
}

}  // namespace cricket::sim
