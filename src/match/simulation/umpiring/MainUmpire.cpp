/*
 * Turns the moment that ended the ball into a signal and a BallResult. Each event method picks a
 * ruling and gives it to deadBall_ with a delay; the ruling shows the umpire, waits and declares.
 * Edge and lbw decisions are first offered to reviews_, and if the offer is taken up the ruling
 * ends without declaring. A boundary off a no-ball is split in two: the runs wait in
 * runsScoredInLineNoBall_ until updateBoundaryBall picks them up.
 */
#include "match/simulation/umpiring/MainUmpire.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/review/Reviews.h"
#include "match/simulation/staging/Cuts.h"
#include "match/simulation/umpiring/Judgements.h"
#include "match/simulation/umpiring/Results.h"

namespace cricket::sim {

namespace {

constexpr int kFour = 4;
constexpr int kSix = 6;
constexpr float kLbwAppealSeconds = 3.5F;
constexpr float kSignalSeconds = 2;
constexpr float kRopeSignalSeconds = 4;

BallResult boundary(int runs) {
    return {.runsScored = runs, .isBoundary = true};
}

// Mirroring lets one maximum serve both hands, and the second multiplication restores the real
// side. With a mirror of -1, feet at 0.2, -0.3 and 0.1 become -0.2, 0.3 and -0.1; the largest is
// 0.3, and the answer is -0.3.
float outermostFootX(const StrikerPoints& striker, Hand hand) {
    const float mirror = mirrorSign(hand);
    return mirror *
           std::max({striker.leftShoeBackEdge->position().x * mirror, striker.rightShoeBackEdge->position().x * mirror,
                     striker.leftLegEdge->position().x * mirror});
}

}  // namespace

// Undoes the scale and yaw that a run out at the bowler's end gives the umpire. His position isn't
// touched here.
void MainUmpire::reset() const {
    Person& umpire = *play_.field.mainUmpire;
    umpire.object.setLocalScale(Vec3{1});
    umpire.object.setYaw(0);
    umpire.animator.play("IdleGetReady");
}

void MainUmpire::watchForAWide(float previousBallZ) const {
    const Vec3 ball = play_.ball.position();
    // Passes only on the step that crosses the crease. If the crease were at 10, a move from 9.8
    // to 10.3 would be judged, and the next, from 10.3 to 10.8, would not.
    if (previousBallZ > markers::kCreaseZ || ball.z <= markers::kCreaseZ) return;
    if (play_.replayMode || GameController::rules().netBowling) return;
    const Hand hand = play_.matchup.currentBatsmanHand;
    play_.record.wideBall =
        isWideBall(ball.x, hand, play_.field.batsman->object.position().x, outermostFootX(play_.field.striker, hand));
}

void MainUmpire::bowled() {
    const bool out = play_.delivery.canTakeWicket();
    play_.field.mainUmpire->animator.crossFade(out ? "Out" : "Crouch_toNotOut_New");
    // Names the striker without setting a wicket. The result is built now, so it uses the
    // striker's index at the moment the ball hits, not a second later.
    const BallResult reprieve{.batsmanOut = GameController::match.StrikerIndex};
    deadBall_.call(1, deadBall_.declare(out ? strikerOut(WicketType::Bowled) : reprieve, kNoBallAtTheKeepersEnd));
}

// The order settles overlaps. A struck ball is ruled on as a catch whatever else it was, and a
// no-ball that is also wide is called only as a no-ball.
void MainUmpire::takenByTheKeeper() {
    if (play_.struck()) {
        deadBall_.call(2, ruleOnCaughtBehind());
    } else if (play_.delivery.overStepBall) {
        deadBall_.call(1, ruleOnNoBallTaken());
    } else if (play_.record.wideBall) {
        deadBall_.call(1, ruleOnWide(1, kSignalSeconds));
    } else {
        deadBall_.call(1, deadBall_.declare({}));
    }
}

Sequence MainUmpire::ruleOnWide(int extras, float signalSeconds) {
    driftToEyeLevel(play_, showMainUmpireForSignal(play_));
    play_.field.mainUmpire->animator.play("WideBall_New");
    play_.commentary("Wide");
    loseHisLine();
    co_await seconds(signalSeconds);
    // The extras are 1 when the keeper takes the ball and 5 when it reaches the rope.
    co_await deadBall_.declare(wide(extras));
}

/// The crowd groans at the overstep before the umpire has signalled it.
Sequence MainUmpire::ruleOnNoBallTaken() {
    play_.sound("Beaten");
    co_await deadBall_.declare({}, kNoBallAtTheKeepersEnd);
}

Sequence MainUmpire::ruleOnByesToTheRope() {
    driftToEyeLevel(play_, showMainUmpireForSignal(play_));
    play_.field.mainUmpire->animator.play("ByesFour_New");
    loseHisLine();
    co_await seconds(kRopeSignalSeconds);
    // Unlike a wide, byes leave validBall and canCountBall at their defaults.
    co_await deadBall_.declare({.extraRun = kFour});
}

/// The crowd groans, and the computer's bowler goes back to the side that he knows best.
void MainUmpire::loseHisLine() const {
    play_.sound("Beaten");
    if (!play_.matchup.userBowls()) play_.matchup.bowlerSide = StumpSide::Left;
}

Sequence MainUmpire::ruleOnCaughtBehind() {
    const bool carried = play_.ball.flight.ballNoOfBounce == 0;
    // The edge appeal is read only if the ball carried, so one that bounced needs no appeal in the
    // record.
    const bool out = carried && play_.record.edgeAppeal.value().givenOut;
    cutToMainUmpire(play_);
    play_.field.mainUmpire->animator.crossFade(out ? "Out2_New" : "NotOut");
    play_.sound("Cheer");
    // A second to see the finger, or its absence, and three more for the appeal to die down.
    constexpr float kVerdictHeldSeconds = 1 + 3;
    co_await seconds(kVerdictHeldSeconds);
    const BallResult notOut{.batsmanOut = GameController::match.StrikerIndex};
    const BallResult ruled = out ? strikerOut(WicketType::CaughtBehind) : notOut;
    // A catch that bounced first is no catch, and there is nothing to contest.
    if (carried && reviews_.offerEdgeReview(ruled)) co_return;
    co_await deadBall_.declare(ruled, kNoBallAtTheKeepersEnd);
}

void MainUmpire::lbwAppeal() {
    // Off a no-ball he signals the no-ball; on a free hit he hears the appeal out and turns it down.
    deadBall_.call(kLbwAppealSeconds, play_.delivery.overStepBall ? deadBall_.declare({}) : ruleOnLbw());
}

Sequence MainUmpire::ruleOnLbw() {
    // A ball that can't take a wicket turns even a good appeal into a not-out.
    const bool out = play_.record.lbwAppeal.value().LBW && play_.delivery.canTakeWicket();
    showMainUmpireForSignal(play_);
    play_.field.mainUmpire->animator.play(out ? "Out" : "NotOut");
    play_.commentary(out ? "LBW OUT" : "LBW NOTOUT");
    if (!out) play_.sound("Beaten");
    co_await seconds(kSignalSeconds);
    const BallResult ruled = out ? strikerOut(WicketType::LBW) : BallResult{};
    // Both verdicts are offered for review, the not-out as an empty result.
    if (reviews_.offerLbwReview(ruled)) co_return;
    co_await deadBall_.declare(ruled);
}

void MainUmpire::caught(int fielder) {
    deadBall_.call(0, ruleOnCatch(fielder));
}

Sequence MainUmpire::ruleOnCatch(int fielder) {
    constexpr float kCraneSeconds = 4.5F;
    SceneObject& camera = cutToMainUmpire(play_);
    Random& random = looksRandom();
    // Braces fix the order of the three draws from left to right, so a given random state gives
    // the same camera path.
    const Vec3 away{-random.uniform(6, 10), random.uniform(1.4F, 4), random.uniform(-8, -6)};
    // Both moves last 4.5 seconds but the wait below is 2, so the result is declared while they
    // still have time to run.
    play_.tasks.play(tween::move(camera, away, kCraneSeconds));
    play_.tasks.play(tween::rotate(camera, {5, 140, 0}, kCraneSeconds));
    play_.field.mainUmpire->animator.play("Out");
    play_.sound("Cheer");
    co_await seconds(kSignalSeconds);
    co_await deadBall_.declare(strikerOut(WicketType::Caught, {.catcherID = fielder}));
}

void MainUmpire::crossedTheRope() {
    // Only a struck ball that hasn't bounced is worth six. One that missed the bat counts four,
    // even if it never touched the ground.
    const int runs = play_.struck() && play_.ball.flight.ballNoOfBounce == 0 ? kSix : kFour;
    const Delivery& delivery = play_.delivery;
    ShowPreviewCamera(play_, false);
    play_.sound("Boundary");
    play_.commentary(runs == kSix ? "six" : "four");

    if (!play_.struck()) {
        constexpr float kChaseSeconds = 2.5F;
        play_.sound("Beaten");
        // The no-ball is tested before the wide. It passes on the four alone, while a wide makes
        // 5: four for the rope and one for the wide itself.
        if (delivery.overStepBall) return deadBall_.call(kChaseSeconds, deadBall_.declare({.extraRun = kFour}));
        deadBall_.call(kChaseSeconds,
                       play_.record.wideBall ? ruleOnWide(kFour + 1, kRopeSignalSeconds) : ruleOnByesToTheRope());
    } else if (delivery.overStepBall) {
        deadBall_.call(GameController::rules().limitedOvers ? 0.5F : 0, celebrateBoundaryOffNoBall(runs));
    } else {
        // A replay overrides both of these with half a second.
        const float liveSeconds = delivery.freeHit ? 1.5F : 2;
        deadBall_.call(play_.replayMode ? 0.5F : liveSeconds, deadBall_.declare(boundary(runs)));
    }
}

/// The crowd has its moment first. The rules answer with `updateBoundaryBall`.
Sequence MainUmpire::celebrateBoundaryOffNoBall(int runs) {
    // Stored before the overlay starts, because updateBoundaryBall does nothing while this is 0.
    runsScoredInLineNoBall_ = runs;
    play_.rules->InitAnimation(runs == kSix ? Celebration::Six : Celebration::Four);
    // Nothing is awaited here, and this line is what makes the function a coroutine.
    co_return;
}

void MainUmpire::updateBoundaryBall() {
    if (runsScoredInLineNoBall_ > 0) play_.tasks.start(ruleOnBoundaryOffNoBall());
}

Sequence MainUmpire::ruleOnBoundaryOffNoBall() {
    // Takes the runs and clears them in one step, so a later updateBoundaryBall can't declare the
    // same boundary again.
    const int runs = std::exchange(runsScoredInLineNoBall_, 0);
    co_await seconds(0.5F);
    co_await deadBall_.declare(boundary(runs), {.secondsWithFreeHit = 3.5F});
}

}  // namespace cricket::sim
