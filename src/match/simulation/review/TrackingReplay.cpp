/*
 * Follows the replayed ball and turns its passage into the rows and pictures of a leg-before
 * review. watch() is called in every step and moves through the stages in tracked_: camera set up,
 * pitched, impact, stumps. What each stage measures goes into tracked_.ball, from which the rows
 * and the final verdict are worked out. Timed parts run as coroutines on tasks_, and since they
 * stop the game clock they wait on real time. Both endings, past the stumps or pitched outside
 * leg, lead to giveTheDecision(), which books the ball.
 */
#include "match/simulation/review/TrackingReplay.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Trail.h"
#include "engine/scene/SceneObject.h"
#include "match/simulation/field/Markers.h"
#include "match/simulation/staging/Cuts.h"
#include "match/simulation/staging/People.h"
#include "match/simulation/umpiring/Results.h"

namespace cricket::sim {

namespace {

// Distances are along the pitch, in metres.
constexpr float kTrackFromBeforeThePad = 10;
constexpr float kFullTossPitchedZ = 9.3F;
constexpr float kWicketsZ = 9.92F;
constexpr float kTrackingSlowMotion = 0.2F;
constexpr float kBeyondThePadSlowMotion = 0.1F;
constexpr float kHidePlayersAfter = 2.5F;
// Counted from the impact, like the value above: the players vanish after 2.5 seconds and the ball
// moves on 1.5 seconds later.
constexpr float kResumeAfter = 4;
// Longer than the longest camera move to a stumps view, 2 seconds, so that a move has ended before
// the next begins.
constexpr float kStumpsViewSeconds = 2.2F;
/// High behind the bowler's stumps, on a long lens, the way a broadcast draws the ball's path.
constexpr Vec3 kBehindTheBowler{0, 1.9F, -7};
constexpr Vec3 kDownThePitch{4, 0, 0};
constexpr float kTrackingLens = 24;
constexpr Color kRedTrail{1, 0, 0, 1};
constexpr Color kBlueTrail{0, 0, 1, 1};

struct View {
    Vec3 position;
    Vec3 rotation;
    float seconds;
};
constexpr View kSquareOfTheStumps{{2.68F, 0.58F, 9.5F}, {0.1F, -97, 0}, 1};
constexpr View kBehindTheStumps{{0, 0.55F, 12.51F}, {0.1F, -184.6F, 0}, 2};
constexpr View kAboveTheStumps{{0.02F, 3.02F, 9.97F}, {90, -180, 0}, 2};
constexpr View kAboveThePitch{{-0.29F, 6.79F, 5.56F}, {90, 0, 0}, 2};

void place(Camera& camera, const View& view) {
    camera.object().setPosition(markers::groundCenterPoint + view.position);
    camera.object().setEulerAngles(view.rotation);
}

void startTrail(SceneObject& object, const Vec3& at, Color colour, float seconds) {
    object.setPosition(at);
    Trail& trail = *object.get<Trail>();
    trail.style.headColor = colour;
    trail.style.tailColor = colour;
    trail.style.seconds = seconds;
    // Cleared after the move to the new start, so that no streak is left from where the trail last
    // was.
    trail.clear();
    trail.emitting = true;
    object.setActive(true);
}

}  // namespace

void TrackingReplay::begin(bool givenOut, bool battingSide) {
    givenOut_ = givenOut;
    battingSide_ = battingSide;
    // Drops what an earlier review saw; a flag left set would make watch() skip its stage.
    tracked_ = {};
}

void TrackingReplay::watch(const Vec3& at, float contactZ) {
    // With contact at z = 8, the tracking picture starts once the ball reaches z = -2.
    if (!tracked_.fixed && at.z >= contactZ - kTrackFromBeforeThePad) fixOnTheCrease();
    if (!tracked_.fixed) return;
    // The trail moves before the impact is looked for, so the red one reaches the very point where
    // the blue one starts.
    leaveTheTrail(at);
    if (!tracked_.pitched) seeThePitching(at);
    if (!tracked_.impacted && at.z >= contactZ) seeTheImpact(at);
    // Waits for both earlier stages, as the wickets call and the verdict use what they measured.
    if (tracked_.pitched && tracked_.impacted && !tracked_.atTheStumps && at.z >= kWicketsZ) seeTheStumps(at);
}

void TrackingReplay::fixOnTheCrease() {
    tracked_.fixed = true;
    // With no stroke recorded this counts as a shot offered; only a recorded leave makes it false.
    tracked_.ball = {.givenOut = givenOut_,
                     .batsman = play_.matchup.currentBatsmanHand,
                     .shotOffered = !play_.facts.stroke || play_.facts.stroke->shot != Shot::bt6Leave};
    tools_.cutAway(play_);
    // The bowler would stand in the way of the picture from behind him.
    play_.field.bowler->show(false);
    play_.field.fielder10->show(false);
    Camera& camera = *tools_.stage.tracking;
    camera.fieldOfView = kTrackingLens;
    place(camera, {kBehindTheBowler, kDownThePitch, 0});
    camera.setEnabled(true);
    tools_.stage.inLineBand->setActive(true);
    startTrail(*tools_.stage.redTrail, play_.ball.position(), kRedTrail, 15);
    clock().setTimeScale(kTrackingSlowMotion);
    tools_.screens->resetTrackingRows();
    showRow(TrackingRow::Decision, decisionRow(givenOut_));
}

void TrackingReplay::leaveTheTrail(const Vec3& at) const {
    SceneObject& trail = tracked_.impacted ? *tools_.stage.blueTrail : *tools_.stage.redTrail;
    trail.setPosition(at);
}

void TrackingReplay::showRow(TrackingRow row, const TrackingLine& line) const {
    tools_.screens->showTrackingRow(row, line);
}

void TrackingReplay::seeThePitching(const Vec3& at) {
    if (play_.delivery.IsFullTossBall) {
        // A full toss has no bounce to wait for, so it counts as pitched near the stumps or after
        // the impact, without a row. Otherwise watch() would never reach the stumps stage.
        tracked_.pitched = at.z >= kFullTossPitchedZ || tracked_.impacted;
        return;
    }
    // Not down yet; the next step looks again.
    if (play_.ball.flight.ballNoOfBounce == 0) return;
    tracked_.pitched = true;
    tracked_.ball.pitchedX = at.x;
    showRow(TrackingRow::Pitching, *pitchingRow(tracked_.ball));
    if (pitchedOutsideLeg(tracked_.ball)) {
        // A ball pitching outside leg can't be leg before, so the later stages are marked as done.
        // watch() then starts neither of them, and this ending is the only one that runs.
        tracked_.impacted = tracked_.atTheStumps = true;
        tasks_.start(lookDownThePitch());
    }
}

void TrackingReplay::seeTheImpact(const Vec3& at) {
    tracked_.impacted = true;
    tracked_.ball.impactX = at.x;
    tools_.stage.impactMarker->setPosition(at);
    tools_.stage.impactMarker->setActive(true);
    // The red trail stops growing but stays in view while the blue one goes on from the same
    // point.
    tools_.stage.redTrail->get<Trail>()->emitting = false;
    startTrail(*tools_.stage.blueTrail, at, kBlueTrail, 30);
    tracked_.impact = impactCall(tracked_.ball);
    showRow(TrackingRow::Impact, tracked_.impact.line);
    // The row is shown in red when this alone saves the batsman; seeTheStumps() then leaves the
    // wickets row closed.
    if (tracked_.impact.outsideOffPlayingAShot) showRow(TrackingRow::ShotOffered, {"", RowColour::Red});
    tasks_.start(holdOnTheImpact());
}

Sequence TrackingReplay::holdOnTheImpact() {
    clock().setTimeScale(0);
    // Real seconds, because game time has just been stopped and a wait on it would not end.
    co_await realSeconds(kHidePlayersAfter);
    // The projected path is drawn through the batsman, who would hide it.
    EnableAllSkinRenderers(play_.field, false);
    co_await realSeconds(kResumeAfter - kHidePlayersAfter);
    clock().setTimeScale(kBeyondThePadSlowMotion);
}

void TrackingReplay::seeTheStumps(const Vec3& at) {
    tracked_.atTheStumps = true;
    // Taken from the first step at or beyond the wickets' z of 9.92, so the ball may be slightly
    // past them.
    tracked_.ball.xAtStumps = at.x;
    tracked_.ball.heightAtStumps = at.y;
    tools_.stage.blueTrail->get<Trail>()->emitting = false;
    const WicketsCall wickets = wicketsCall(tracked_.ball);
    if (!tracked_.impact.outsideOffPlayingAShot) showRow(TrackingRow::Wickets, wickets.line);
    tasks_.start(showTheStumps());
}

Sequence TrackingReplay::showTheStumps() {
    clock().setTimeScale(0);
    co_await realSeconds(1);
    Camera& camera = *tools_.stage.tracking;
    camera.fieldOfView = 30;
    for (const View& view : {kSquareOfTheStumps, kBehindTheStumps, kAboveTheStumps}) {
        const Vec3 to = markers::groundCenterPoint + view.position;
        // Unscaled, since the clock stands at zero. Move and turn run side by side, and the wait
        // below paces them: one second plus three views of 2.2 makes 7.6 seconds before the
        // decision.
        tasks_.play(tween::move(camera.object(), to, view.seconds).unscaled());
        tasks_.play(tween::rotate(camera.object(), view.rotation, view.seconds).unscaled());
        co_await realSeconds(kStumpsViewSeconds);
    }
    co_await giveTheDecision();
}

Sequence TrackingReplay::lookDownThePitch() {
    clock().setTimeScale(0);
    tools_.stage.redTrail->get<Trail>()->emitting = false;
    EnableAllSkinRenderers(play_.field, false);
    Camera& camera = *tools_.stage.tracking;
    camera.fieldOfView = 60;
    const Vec3 to = markers::groundCenterPoint + kAboveThePitch.position;
    tasks_.play(tween::move(camera.object(), to, kAboveThePitch.seconds).unscaled());
    tasks_.play(tween::rotate(camera.object(), kAboveThePitch.rotation, kAboveThePitch.seconds).unscaled());
    // Two seconds for the move and 2.2 to look: 4.2 in all.
    co_await realSeconds(kAboveThePitch.seconds + kStumpsViewSeconds);
    co_await giveTheDecision();
}

Sequence TrackingReplay::giveTheDecision() {
    const TrackingReport report = trackLbw(tracked_.ball);
    const ReviewVerdict verdict = settleLbwReview(battingSide_, givenOut_, report);
    if (verdict.reviewLost) outcome_.loseReview();

    // Game time must run again before the signal, whose wait below is in game seconds.
    clock().setTimeScale(1);
    tools_.clearTheStage();
    tools_.screens->hideTracking();
    EnableAllSkinRenderers(play_.field, true);
    play_.field.bowler->show(false);
    cutToMainUmpire(play_);
    const bool slowSignal = verdict.umpireClip == "DRS_SorryOut";
    ClipState& signal = play_.field.mainUmpire->animator.crossFade(verdict.umpireClip);
    // Set each time: a clip keeps the speed it was last given, and the edge review gives the same signals.
    signal.speed = slowSignal ? kSorryOutSpeed : 1;
    tools_.screens->showDecision(ReviewDecision{
        .out = verdict.out, .reversed = verdict.reversed, .umpiresCall = report.isUmpiresCall && !verdict.reversed});
    if (verdict.reversed) play_.rules->PlayGameSound("Cheer");
    // The slow signal gets two thirds of the length: for a length of 3 the wait is 2 seconds, for
    // a normal signal 3.
    co_await seconds(signal.length() / (slowSignal ? 1.5F : 1.F));
    // Comes last because it ends the replay. Not out is booked as a default result.
    outcome_.book(verdict.out ? strikerOut(WicketType::LBW) : BallResult{});
}

}  // namespace cricket::sim
