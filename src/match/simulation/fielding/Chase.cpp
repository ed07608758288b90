/*
 * Carries out the fielding plan for a shot. start() gets the plan and puts those who react into
 * chasers_; each ActivateFielders() call then settles who gives way and moves every chaser on by
 * one step of his Action. Once a man is in place and the ball is near, gathering_ is asked to try
 * the catch or pick-up. Both plan_ and chasers_ belong to a single shot, and start() only adds to
 * the list, so reset() must come between shots.
 */
#include "match/simulation/fielding/Chase.h"

#include "data/GameController.h"
#include "engine/scene/SceneObject.h"
#include "match/simulation/fielding/Movement.h"

namespace cricket::sim {

namespace {

/// Nearer to the bat than this, a fielder can only turn and watch the ball go.
constexpr float kTooCloseToReactMetres = 8;
constexpr float kElbowRoomMetres = 3;
constexpr float kCatchFrames = 4;
constexpr float kPickupFrames = 7;
constexpr std::string_view kDive = "diveStraight";

}  // namespace

Vec3 Chase::Chaser::position() const {
    return person->object.position();
}

void Chase::start() {
    // The places are read as the men stand now, and the slips as getSlipFielders() last marked
    // them, so this must run before anybody sets off.
    const FieldAtContact field{
        .places = placesOfFielders(play_.field),
        .inTheSlips = placement_.slips(),
        .striker = play_.matchup.currentBatsmanHand,
        .sharp = play_.matchup.userBats() && GameController::setup.difficultyMode == Difficulty::Hard};
    plan_ = SetActiveFielders(play_.shot(), field);
    play_.facts.shortestBallPickupDistance = plan_.shortestBallPickupDistance;
    for (const Reaction& reaction : plan_.reactions) setOff(reaction);
}

void Chase::setOff(const Reaction& reaction) {
    Person& fielder = *play_.field.fielders[reaction.fielder];
    // A man this close never joins chasers_, so he neither blocks others in giveWay() nor can be
    // picked by nearestToTheBall().
    if (groundDistance(fielder.object.position(), play_.shot().flight.position) <= kTooCloseToReactMetres) {
        play_.tasks.play(tween::rotate(fielder.object, {0, fielder.object.yaw() + 180, 0}, 0.4F));
        return;
    }
    // Each from his own point in the stride, so that they don't run in step.
    ClipState& run = fielder.animator.crossFade("run", 0.15F);
    run.time = looksRandom().uniform(0, run.length());
    // All who go for the catch share one target, the catching spot, while each of the others has
    // his own point on the ball's line.
    chasers_.push_back({reaction.fielder, &fielder, reaction.goesForCatch ? Action::GoForCatch : Action::GoForChase,
                        reaction.goesForCatch ? plan_.ballCatchingSpot : reaction.chasePoint, plan_.fielderSpeed});
}

void Chase::ActivateFielders() {
    if (play_.facts.caught) return;
    giveWay();
    for (Chaser& chaser : chasers_) act(chaser);
}

/// Of two who would collide, the one farther from the ball leaves it, unless it is his catch.
void Chase::giveWay() {
    // Take two runners 2 metres apart, with the ball 10 metres from one and 12 from the other: the
    // second stops. He is then Watching, so he no longer blocks those later in the list.
    for (Chaser& chaser : chasers_) {
        if (!chaser.isRunning() || chaser.index == plan_.fielderToCatchTheBall) continue;
        const auto isInHisWay = [&](const Chaser& other) {
            // This relies on the order of the enum: everything before DiveToField is a man running
            // for the ball or waiting for it. The strict comparison of distances below keeps a
            // chaser from being in his own way, and at equal distances neither yields.
            return other.action < Action::DiveToField &&
                   groundDistance(chaser.position(), other.position()) < kElbowRoomMetres &&
                   play_.ball.distanceTo(other.position()) < play_.ball.distanceTo(chaser.position());
        };
        if (std::any_of(chasers_.begin(), chasers_.end(), isInHisWay)) stand(chaser, Action::Watching);
    }
}

void Chase::act(Chaser& chaser) {
    // This comes before the switch so that a runner told to stop begins to pull up in the same
    // call. Divers are left to finish their dive.
    if (play_.facts.stopTheFielders || play_.facts.ballOnboundaryLine) {
        if (chaser.isRunning()) {
            chaser.action = Action::StopChasing;
            chaser.person->animator.crossFade("runComplete");
        } else if (chaser.action == Action::WaitToCatch || chaser.action == Action::WaitToPick) {
            chaser.action = Action::Watching;
        }
    }

    const Ball& ball = play_.ball;
    switch (chaser.action) {
        case Action::GoForCatch: goForCatch(chaser); break;
        case Action::GoForChase: goForChase(chaser); break;
        case Action::WaitToCatch:
            // The action stays WaitToCatch, so the attempt is asked for again on each call while
            // the ball is in range, until a catch or a stop flag ends it.
            if (!ball.isWithinFrames(kCatchFrames, chaser.position())) break;
            gathering_.attemptCatch(chaser.index, heightAtTheCatchingSpot());
            break;
        case Action::WaitToPick:
            play_.cameras->setCameraPosition(chaser.position());
            // The metre taken off starts the pick-up a little early: if the ball covers 2 metres
            // in 7 frames, he goes down once it is less than 3 metres away.
            if (ball.distanceTo(chaser.position()) - 1 < ball.flight.metresInFrames(kPickupFrames)) {
                gathering_.attemptPickup(chaser.index);
            }
            break;
        case Action::DiveToField: dive(chaser); break;
        case Action::StopChasing: pullUp(chaser); break;
        case Action::Watching: break;
    }
}

void Chase::goForCatch(Chaser& chaser) const {
    constexpr float kUnderItMetres = 0.6F;
    const float distance = groundDistance(chaser.position(), chaser.target);
    // Only the chosen catcher goes all the way; the others halt 3 metres off to leave him room.
    if (chaser.index != plan_.fielderToCatchTheBall && distance <= kElbowRoomMetres) {
        return stand(chaser, Action::Watching);
    }
    if (distance > kUnderItMetres) return stepToward(*chaser.person, chaser.target, chaser.speed);
    // He is put exactly on the spot, a shift of at most 0.6 metres, because
    // heightAtTheCatchingSpot() works out the ball's height for that point.
    chaser.person->object.setPosition(chaser.target);
    stand(chaser, Action::WaitToCatch);
}

void Chase::goForChase(Chaser& chaser) const {
    constexpr float kOnTheLineMetres = 0.17F;
    const Vec3 bat = play_.shot().flight.position;
    // Tested first, since a target the ball has passed is no use: with the target 40 metres from
    // the bat and the ball at 41, he runs after the ball itself.
    if (play_.ball.distanceTo(bat) > groundDistance(chaser.target, bat)) {
        stepToward(*chaser.person, play_.ball.position(), chaser.speed);
    } else if (groundDistance(chaser.position(), chaser.target) <= kOnTheLineMetres) {
        stand(chaser, Action::WaitToPick);
    } else if (shouldDive(chaser)) {
        chaser.action = Action::DiveToField;
        snapInto(*chaser.person, kDive);
    } else if (plan_.fielderToCatchTheBall &&
               groundDistance(chaser.position(), plan_.ballCatchingSpot) <= kElbowRoomMetres) {
        stand(chaser, Action::Watching);
    } else {
        stepToward(*chaser.person, chaser.target, chaser.speed);
    }
}

/// A last, hopeless try at a low ball that is about to beat him to the rope.
bool Chase::shouldDive(const Chaser& chaser) const {
    constexpr float kNearTheRope = markers::groundRadius - 5;
    const Ball& ball = play_.ball;
    const float metresShort = groundDistance(chaser.position(), chaser.target);
    // Compares the two times to the target without dividing, so a ball at rest does no harm. A
    // ball 6 metres off at 12 metres a second needs 0.5 seconds, and a man 4 metres short at 7
    // needs 0.57: 42 is less than 48, so he is too late.
    const bool tooLate = ball.distanceTo(chaser.target) * chaser.speed < metresShort * ball.flight.horizontalSpeed;
    return metresShort >= 2 && metresShort <= 5 && tooLate && ball.position().y < 0.5F &&
           groundDistance(chaser.position(), markers::groundCenterPoint) > kNearTheRope;
}

void Chase::dive(Chaser& chaser) const {
    constexpr float kLandsFrame = 15;
    // He counts as Watching from this frame on, though the clip may still be playing;
    // nearestToTheBall() checks for that.
    if (hasReached(*chaser.person->animator.current(), kLandsFrame)) chaser.action = Action::Watching;
    stepToward(*chaser.person, chaser.target, chaser.speed * 2 / 3);
}

void Chase::pullUp(Chaser& chaser) const {
    // From 7 metres a second he takes about 2.1 seconds to drop to walking pace.
    constexpr float kDeceleration = 2.8F;
    constexpr float kWalkingPace = 1;
    // He eases down over a few strides and drifts toward the ball, to back up whoever has it.
    chaser.speed -= kDeceleration * clock().delta();
    // The last metre inside the rope ends the run early, so that he does not drift over it.
    const bool atTheRope = groundDistance(chaser.position(), markers::groundCenterPoint) > markers::groundRadius - 1;
    if (chaser.speed > kWalkingPace && !atTheRope)
        return stepToward(*chaser.person, play_.ball.position(), chaser.speed);
    chaser.action = Action::Watching;
    chaser.person->animator.crossFade("Morvesh_FielderIdle05", 0.1F);
}

void Chase::stand(Chaser& chaser, Action action) const {
    chaser.action = action;
    chaser.person->animator.crossFade("idle", 0.1F);
    // He faces the point where the bat met the ball, not where the ball is now.
    chaser.person->object.turnToward(play_.shot().flight.position);
}

float Chase::heightAtTheCatchingSpot() const {
    const Flight& flight = play_.shot().flight;
    // Works back from the first bounce: 2 metres short of it at 10 metres a second is 0.2 seconds,
    // which at 90 degrees a second is 18 degrees of arc before landing.
    const float secondsToFall = plan_.ballPreCatchingDistance / flight.horizontalSpeed;
    return flight.arc.ballHeightAt(Arc::kLanding - secondsToFall * flight.arc.degreesPerSecond);
}

Person* Chase::nearestToTheBall(float metres) const {
    Person* nearest = nullptr;
    for (const Chaser& chaser : chasers_) {
        const float distance = play_.ball.distanceTo(chaser.position());
        // The limit shrinks to the best distance so far, so one comparison serves for both range
        // and nearest.
        if (chaser.action != Action::Watching || distance >= metres) continue;
        if (chaser.person->animator.isPlaying(kDive) || chaser.person->animator.isPlaying("highCatch")) continue;
        nearest = chaser.person;
        metres = distance;
    }
    return nearest;
}

}  // namespace cricket::sim
