/*
 * Plays out the ruling on runs, a run out or a stumping from what the play's record already holds,
 * and builds the BallResult to match. Each public method hands deadBall_ a delay and a Sequence.
 * The appeal Sequences cut to an umpire, animate him, play the crowd and wait, and then declare
 * the result or refer it. Run outs at both ends share one way of building the result, so the
 * staging has no say in who is out.
 */
#include "match/simulation/umpiring/LineCalls.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/staging/Cuts.h"
#include "match/simulation/umpiring/Judgements.h"
#include "match/simulation/umpiring/Results.h"

namespace cricket::sim {

namespace {

constexpr float kAppealSeconds = 1;
constexpr float kVerdictSeconds = 3;
constexpr float kReferralSeconds = 4;
constexpr std::string_view kOut = "Out2_New";
constexpr std::string_view kNotOut = "Crouch_toNotOut_New";
constexpr std::string_view kAskUpstairs = "3rd Umpire_New";

/// Swings a camera a quarter of the way round the square-leg umpire while he draws the screen in the air.
Tween circleTheUmpire(SceneObject& camera) {
    // Taken once, so each step of the tween turns the same starting offset and rounding can't
    // build up. The yaw goes from 90 to 0 in step with the orbit.
    const Vec3 offset = camera.position() - markers::kSquareLegUmpire;
    const auto turn = [&camera, offset](float degrees) {
        camera.setPosition(markers::kSquareLegUmpire + turnAbout(kUp, degrees) * offset);
        camera.setYaw(90 + degrees);
    };
    // With 1.5 seconds of stillness and 1.5 of turning it ends after 3, inside the 4 seconds that
    // a referral is held.
    return tween::value(0, -90, 1.5F, turn).delay(1.5F).ease(Ease::InOutSine);
}

}  // namespace

void LineCalls::returned(End end, float delay) {
    deadBall_.call(delay, ruleOnRuns(end));
}

Sequence LineCalls::ruleOnRuns(End end) {
    const NoBallSignal signal{.secondsWithout = end == End::Bowlers ? 1.08F : 1.5F, .saysNoBall = end == End::Bowlers};
    co_await deadBall_.declare(runsOffTheBat(running_.currentBallNoOfRuns()), signal);
}

void LineCalls::runOutAppeal(End end) {
    deadBall_.call(kAppealSeconds, end == End::Keepers ? ruleOnRunOutAtKeepersEnd() : ruleOnRunOutAtBowlersEnd());
}

Sequence LineCalls::ruleOnRunOutAtKeepersEnd() {
    // The attempt must be in the record before this runs. There is no referral from this end: the
    // verdict goes straight to declareRunOut.
    const bool out = play_.record.runOut.value().isRunOut;
    SceneObject& camera = cutToSquareLegUmpire(play_);
    play_.tasks.play(tween::move(camera, camera.position() + kRight * 3.F, 2).ease(Ease::InOutSine));
    play_.field.squareLegUmpire->animator.crossFade(out ? kOut : kNotOut);
    play_.sound(out ? "Cheer" : "Beaten");
    co_await seconds(kVerdictSeconds);
    co_await declareRunOut(End::Keepers, kNoBallAtTheKeepersEnd);
}

Sequence LineCalls::ruleOnRunOutAtBowlersEnd() {
    const RunOutAttempt attempt = play_.record.runOut.value();
    Animator& umpire = play_.field.mainUmpire->animator;
    cutToUmpireBesideTheStumps();
    play_.sound(attempt.isRunOut ? "Cheer" : "Beaten");

    // All three must hold for a referral. It leaves before the out or not-out clip is played, and
    // passes on a result that is already decided.
    if (attempt.tight && play_.delivery.canTakeWicket() && GameController::rules().hasThirdUmpire) {
        umpire.play(kAskUpstairs);
        co_await seconds(kReferralSeconds);
        co_return deadBall_.refer(runOutResult(End::Bowlers), End::Bowlers);
    }

    umpire.play(attempt.isRunOut ? kOut : kNotOut);
    // Off a no-ball the verdict and the call are one long signal.
    co_await seconds(play_.delivery.overStepBall ? 0 : kVerdictSeconds);
    // A not-out keeps the signal's default clip and secondsWithout; an out replaces both.
    NoBallSignal signal{.secondsWithFreeHit = 7, .closeUp = false};
    if (attempt.isRunOut) {
        signal.clip = "OutNoBallFreeHit_New";
        signal.secondsWithout = 2.75F;
    }
    co_await declareRunOut(End::Bowlers, signal);
}

Sequence LineCalls::declareRunOut(End end, NoBallSignal signal) {
    const BallResult result = runOutResult(end);
    // A wicket is declared at once, while a not-out goes through declareAfterReplay. The Sequence
    // is returned, not awaited, so this is a plain function and no coroutine.
    return result.isWicket == 1 ? deadBall_.declare(result, signal) : deadBall_.declareAfterReplay(result, signal);
}

// The runs completed count either way. With 2 run and nobody out the result is just runsScored 2;
// with a run out it keeps the 2 and adds the wicket, the end and the batsman.
BallResult LineCalls::runOutResult(End end) const {
    BallResult result = runsOffTheBat(running_.currentBallNoOfRuns());
    if (!play_.record.runOut.value().isRunOut) return result;

    // For a run out, catcherID holds a code for the end instead of a fielder's number. strikerOut
    // copies the result and leaves this field alone.
    result.catcherID = end == End::Keepers ? kRunOutAtStrikersEnd : kRunOutAtBowlersEnd;
    result = strikerOut(WicketType::RunOut, result);
    // This must follow strikerOut, which always names the striker. The batsman's position is read
    // now, after any wait in the ruling, so moving him during that wait could change who is given
    // out.
    if (!isStrikerRunOut(end, play_.field.batsman->object.position().z)) {
        result.batsmanOut = GameController::match.NonStrikerIndex;
    }
    return result;
}

void LineCalls::cutToUmpireBesideTheStumps() const {
    // The umpire and the camera go to the same side and their yaws are half a turn apart, 270
    // against 90, so that they face each other. This moves the umpire himself, not a copy.
    const bool toTheRight = isOnTheOffSideHalf(play_.shot().flight.ballAngle);
    SceneObject& umpire = play_.field.mainUmpire->object;
    umpire.setPosition(toTheRight ? markers::umpireRightSideSpot : markers::umpireLeftSideSpot);
    umpire.setLocalScale(Vec3{1});
    umpire.setYaw(toTheRight ? 270 : 90);

    const float across = toTheRight ? markers::kBesideTheStumpsCamera : -markers::kBesideTheStumpsCamera;
    const Vec3 camera = markers::stump2Crease + Vec3{across, 1.5F, 0};
    driftToEyeLevel(play_, cutTo(play_, *play_.field.cameras.umpire, camera, {3, toTheRight ? 90 : 270, 0}));
}

void LineCalls::stumpingAppeal() {
    constexpr float kStumpingAppealSeconds = 1.5F;
    const bool wideToSignal = play_.record.wideBall && !play_.replayMode;
    deadBall_.call(wideToSignal ? kAppealSeconds : kStumpingAppealSeconds, ruleOnStumping());
}

Sequence LineCalls::ruleOnStumping() {
    constexpr float kDoubtsANotOut = 0.1F;
    BallResult result;
    if (play_.record.wideBall) {
        // A stumping off a wide keeps the extra: the result starts with extraRun 1 and validBall
        // 0, and strikerOut later adds the wicket to it. Otherwise it starts from the defaults.
        result = wide(1);
        cutToMainUmpire(play_);
        play_.field.mainUmpire->animator.play("WideBall_New");
        play_.sound("Beaten");
        play_.commentary("Wide");
        co_await seconds(3.5F);
    }

    const bool out = play_.record.stumping.isStumped;
    const bool upstairs = GameController::rules().hasThirdUmpire;
    SceneObject& camera = cutToSquareLegUmpire(play_);
    camera.moveBy(kRight * 2.F);
    play_.sound("Cheer");
    // An out always takes this branch. A not-out does so only with a third umpire and on a draw of
    // chance 0.1, and the random number is drawn only in that case.
    if (out || (upstairs && playRandom().chance(kDoubtsANotOut))) {
        play_.field.squareLegUmpire->animator.crossFade(kAskUpstairs);
        play_.tasks.play(circleTheUmpire(camera));
        co_await seconds(upstairs ? kReferralSeconds : 0);
        deadBall_.refer(out ? strikerOut(WicketType::Stumped, result) : result, End::Keepers);
    } else {
        play_.field.squareLegUmpire->animator.crossFade(kNotOut);
        co_await seconds(2);
        co_await deadBall_.declare(result);
    }
}

}  // namespace cricket::sim
