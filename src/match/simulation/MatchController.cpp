/*
 * Conducts a delivery from its set-up to the shot and the chase, with `play.action` as the state
 * that decides what each step does. `BowlNextBall` fills in the match-up and resets the cast,
 * `StartBowling` starts a timed wait, and during the run-up the bowler's animation events freeze
 * the pitching spot and release the ball. From then on `update` moves the ball and the players,
 * and a contact routes control to the bat, the pads or the stumps. Replays take the same path with
 * `play.replayMode` set, which leaves out the user's controls and plays the recorded shot instead
 * of making a new one.
 */
#include "match/simulation/MatchController.h"

#include "data/GameController.h"
#include "engine/Device.h"
#include "match/simulation/AIFieldingSetupManager.h"
#include "match/simulation/Cast.h"
#include "match/simulation/batting/Edges.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/fielding/Movement.h"
#include "match/simulation/staging/Cuts.h"
#include "match/simulation/staging/People.h"

namespace cricket {

namespace {

constexpr float kSecondsBeforeBowlingInput = 0.2F;
constexpr float kBatsmanWaitSeconds = 0.2F;
constexpr float kBowlerWaitSeconds = 0.5F;
constexpr float kBigHitMetres = 55;

void UpdatePreview(const sim::Play& play) {
    const Field& field = play.field;
    FieldMap map;
    map.striker = field.batsman->object.position();
    map.nonStriker = field.runner->object.position();
    const FieldLayout fielders = placesOfFielders(field);
    std::copy(fielders.begin(), fielders.end(), map.fielders.begin());
    const bool released = play.facts.ballReleasedTime.has_value();
    // The bowler's place on the map passes to `fielder10` once the ball is released.
    map.fielders[kFielderCount] = (released ? field.fielder10 : field.bowler)->object.position();
    map.fielders.back() = field.wicketKeeper->object.position();
    if (released) map.ball = play.ball.position();
    play.screens->UpdatePreviewScreen(map);
}

}  // namespace

MatchController::MatchController(Field field) : cast_(std::make_unique<sim::Cast>(std::move(field), *this, *this)) {
    // `field` has been moved from by now, so the handler goes on the bowler inside the cast.
    cast_->play.field.bowler->animator.onEvent = [this](std::string_view event) { onRunUpEvent(event); };
}

// Defined here, where `sim::Cast` is a complete type, because the `unique_ptr` needs that to
// delete it.
MatchController::~MatchController() = default;

void MatchController::onStart() {
    GameController::menu.pageName = "Ground";
    device().keepScreenAwake(true);
    cast_->reset();
    cast_->play.action = DeliveryPhase::Held;
}

void MatchController::NewInnings() {
    // Cleared before the reset, as `Cast::reset` makes a new delivery and record only outside a
    // replay.
    cast_->play.replayMode = false;
    cast_->play.matchup.fieldRestriction = true;
    cast_->bowlersMark.chooseSideAtRandom();
    cast_->reset();
    cast_->staging.NewInnings();
}

void MatchController::NewOver() {
    cast_->bowlerChoice.NewOver();
    sim::ComputerBowling::NewOver();
    if (!cast_->play.matchup.userBowls()) cast_->bowlersMark.chooseSideAtRandom();
    ShowAllPlayers();
}

void MatchController::BowlNextBall(Side batting, Side bowling) {
    sim::Play& play = cast_->play;
    sim::Matchup& matchup = play.matchup;
    clock().setTimeScale(1);
    play.replayMode = false;
    // Comes before `ResetAll`, because `Cast::reset` asks `deadBall` whether the new delivery is a
    // free hit.
    cast_->deadBall.forgetTakenFreeHit();
    cast_->staging.letFieldersRest();
    play.screens->updateBatsmanTiming(sim::Striker::GetBattingAbility());

    matchup.battingBy = batting;
    matchup.bowlingBy = bowling;
    matchup.currentBatsmanHand = GameController::delivery.StrikerHand;
    matchup.currentBowlerHand = GameController::delivery.BowlerHand;
    matchup.fieldRestriction = GameController::match.PowerPlay;
    // The sides, hands and field restriction are filled in above because this choice is handed the
    // match-up.
    cast_->bowlerChoice.choose(matchup);
    // In net bowling a batting user faces a bowler whose side follows the batsman's hand: `Right`
    // for a left-hander, `Left` otherwise. If the user bowls, the side stays as it was. Elsewhere
    // only the computer's bowler may change sides here.
    if (!GameController::rules().netBowling) {
        if (!matchup.userBowls()) cast_->bowlersMark.LookToChangeBowlerSideInBetweenTheOver();
    } else if (matchup.userBats()) {
        matchup.bowlerSide = matchup.currentBatsmanHand == Hand::Left ? StumpSide::Right : StumpSide::Left;
    }
    cast_->placement.planComputerField(lineFreeHit());
    ResetAll();
}

void MatchController::ResetAll() {
    sim::Play& play = cast_->play;
    cast_->reset();
    cast_->bowlersMark.allowSideChange(false);
    cast_->placement.warmUp();
    sim::cutTo(play, *play.field.cameras.main);
    play.action = DeliveryPhase::AwaitingBowlingInput;
    // Scheduled after `Cast::reset`, which stops all tasks and would drop this one. Until it runs,
    // the bowler cannot change sides. A replay gets no bowling interface.
    if (!play.replayMode) play.tasks.after(kSecondsBeforeBowlingInput, [this] { ZoomCameraToBowlerOnComplete(); });
}

void MatchController::ZoomCameraToBowlerOnComplete() {
    cast_->bowlersMark.allowSideChange(true);
    cast_->play.rules->ShowBowlingInterface(true);
}

void MatchController::StartBowling() {
    sim::Play& play = cast_->play;
    // Once `settleAndRunIn` has moved the phase on, a second start does nothing.
    if (play.action != DeliveryPhase::AwaitingBowlingInput) return;
    if (!play.replayMode) {
        play.CanShowCountDown = true;
        cast_->bowler.readControls();
    }
    cast_->bowlersMark.allowSideChange(false);
    cast_->placement.getSlipFielders();
    play.tasks.start(settleAndRunIn());
}

Sequence MatchController::settleAndRunIn() {
    sim::Play& play = cast_->play;
    play.action = DeliveryPhase::BatsmanSettles;
    co_await seconds(kBatsmanWaitSeconds);
    cast_->footwork.settle();
    cast_->keeper.getReady();

    play.action = DeliveryPhase::BowlerWaits;
    // Both waits count from the start of the sequence: 0.5 - 0.2 leaves 0.3 seconds, so the run-up
    // begins half a second in.
    co_await seconds(kBowlerWaitSeconds - kBatsmanWaitSeconds);
    cast_->bowler.startRunUp();
    cast_->footwork.allowMovement();

    // `onRunUpEvent` drops the bowler's events in any other phase, so this follows the start of
    // the run-up with no wait between. From here on those events, not this sequence, drive the
    // delivery.
    play.action = DeliveryPhase::RunUp;
    // A replay looks for no new pitching spot and gives the user no movement controls.
    if (play.replayMode) co_return;
    cast_->pitchingSpot.FindNewBowlingSpot();
    play.screens->BowlerToBatsman();
    if (play.matchup.userBats()) play.rules->EnableMovement(true);
}

void MatchController::onRunUpEvent(std::string_view event) {
    if (cast_->play.action != DeliveryPhase::RunUp) return;
    if (event == "TriggerCameraZoom") {
        cast_->liveCamera.ZoomCameraToPitch();
        cast_->placement.crouchSlips();
    } else if (event == "FreezeTheBowlingSpot") {
        FreezeTheBowlingSpot();
    } else if (event == "ReleaseTheBall") {
        ReleaseTheBall();
    }
}

void MatchController::FreezeTheBowlingSpot() {
    const sim::Play& play = cast_->play;
    cast_->running.backUp();
    cast_->footwork.keepStill();
    cast_->pitchingSpot.FreezeBowlingSpot();
    if (!play.replayMode && play.matchup.userBats()) play.rules->EnableMovement(false);
    // The replay of an overstep stays on the bowler's foot.
    if (!play.delivery.overStepBall) cast_->replays.slowForTheDelivery();
}

void MatchController::ReleaseTheBall() {
    sim::Play& play = cast_->play;
    // Ends the run-up for `onRunUpEvent` as well, so a later animation event of this ball is
    // ignored.
    play.action = DeliveryPhase::BallInFlight;
    play.rules->allowPause(false);
    play.screens->showFieldChangedAlert(false);
    // For an overstep this is the first such call, as `FreezeTheBowlingSpot` left it out; for
    // other balls it is the second.
    cast_->replays.slowForTheDelivery();
    cast_->bowler.ReleaseTheBall();
    cast_->striker.seeTheRelease();
}

void MatchController::update() {
    const sim::Play& play = cast_->play;
    // With the clock stopped, nothing moves and the map and the pause permission stay as they are.
    if (clock().delta() == 0) return;
    switch (play.action) {
        case DeliveryPhase::Celebration: cast_->staging.RotateUltraMotionCameraBatsmanCelebration(); break;
        case DeliveryPhase::AwaitingBowlingInput:
            cast_->bowlersMark.readSideChangeKeys();
            // Before the run-up only a bowling user may pause. The next two phases allow it in any
            // live ball, and `ReleaseTheBall` withdraws it. The permission is not touched while
            // the game is paused.
            if (!play.rules->isGamePaused()) play.rules->allowPause(play.matchup.userBowls());
            break;
        case DeliveryPhase::BatsmanSettles:
        case DeliveryPhase::BowlerWaits:
            if (!play.rules->isGamePaused()) play.rules->allowPause(!play.replayMode);
            break;
        case DeliveryPhase::RunUp:
            cast_->footwork.update();
            cast_->pitchingSpot.update();
            cast_->bowler.checkForLineNoBall();
            break;
        case DeliveryPhase::BallInFlight: Action3Functions(); break;
        case DeliveryPhase::AfterContact: Action4Functions(); break;
        case DeliveryPhase::Idle:
        case DeliveryPhase::Held: break;
    }
    // Comes after the switch, so the reviews see the ball where this step has left it.
    if (play.replayMode) cast_->reviews.watchTheBall();
    UpdatePreview(play);
}

void MatchController::lateUpdate() {
    cast_->replayCamera.ReplayCameraMovement();
}

void MatchController::Action3Functions() {
    sim::Cast& cast = *cast_;
    // Kept from before `BowlingBallMovement`, so that the watch for a wide knows where the ball
    // was at both ends of the step and can tell when it passes a line.
    const float previousBallZ = cast.play.ball.position().z;
    // The needle reads the ball where the batsman last saw it, before it moves on in this step, so that a shot on the
    // keys and a swipe let go at the same moment are timed alike.
    cast.striker.UpdateBattingTimingMeter();
    cast.striker.GetBattingInput();
    cast.keeper.WicketKeeperPreBattingActions();
    cast.bowler.BowlingBallMovement();
    cast.struckBall.slowOffTheBoards();
    cast.umpire.watchForAWide(previousBallZ);
    if (cast.striker.ExecuteTheShot()) cast.placement.relaxSlips();
    // Contact with the bat changes the phase to `AfterContact` here, yet the rest of this step
    // still runs; `Action4Functions` takes over in the next one.
    OnCustomTriggerEnter(cast.contacts.CustomRayCastForBowlingBallMovement());
    if (cast.play.ball.position().z > markers::shotActivationMaxLimit) cast.pitchingSpot.HideBowlingSpot();
    cast.striker.noticeIfBeaten();
    watchTheBallAway();
}

void MatchController::Action4Functions() {
    sim::Cast& cast = *cast_;
    cast.running.readKeys();
    // An edge that beats him is a shot like any other from then on.
    if (cast.keeper.WicketKeeperPreBattingActions()) goAfterTheBall();
    cast.struckBall.BattingBallMovement();
    cast.chase.ActivateFielders();
    cast.gathering.update();
    cast.boundaryFetch.update();
    cast.running.LookForRunByComputerBatsman();
    cast.fieldersReturn.ThrowingBallMovement();
    watchTheBallAway();
}

// Runs both before and after contact, so a ball that the bat never touched can still bring runs or
// reach the rope.
void MatchController::watchTheBallAway() {
    sim::Cast& cast = *cast_;
    cast.running.RunnerActions();
    cast.bowlersDouble.ActivateBowler();
    cast.liveCamera.LookForMainCameraTopDownView();
    if (cast.struckBall.ScanForBoundaryOrSix()) {
        // Running is closed before the umpire hears of the boundary.
        cast.running.close();
        cast.umpire.crossedTheRope();
    }
}

void MatchController::OnCustomTriggerEnter(Contact contact) {
    switch (contact) {
        // Most steps end here; the shared lines after the switch are for a step with a contact.
        case Contact::None: return;
        case Contact::Bat: onBat(); break;
        case Contact::Pad: onPads(); break;
        case Contact::Stumps: onStumps(); break;
    }
    cast_->play.CanShowCountDown = false;
    cast_->pitchingSpot.HideBowlingSpot();
    cast_->striker.followThrough();
    sim::hurryTheFollowThrough(cast_->play);
}

void MatchController::onBat() {
    sim::Play& play = cast_->play;
    // A live ball works out its shot and records it before it is read below. A replay leaves the
    // record alone and so repeats the same stroke.
    if (!play.replayMode) play.record.shot = cast_->striker.hitTheBall();
    const sim::ShotOutcome& shot = play.shot();
    cast_->striker.meetTheBall();
    play.action = DeliveryPhase::AfterContact;
    play.facts.ballConnectedTiming = clock().now();
    play.ball.launch(shot.flight, sim::BallStatus::ShotSuccess);
    play.ball.spinHard();
    play.cameras->ballStruck(shot.flight.ballAngle, shot.firstBounceDistance);
    // The captain's layouts are drawn for a right-hander and mirrored for a left-hander, so he reads a left-hander's
    // stroke in the same mirror: a cut is a cut, from either side.
    if (auto* planner = AIFieldingSetupManager::instance()) {
        planner->lastHittedAngle = sim::headingFor(play.matchup.currentBatsmanHand, shot.flight.ballAngle);
    }

    if (shot.edgeCatch) {
        // Drawn once, in the live ball, so that a replay shows the same decision.
        if (!play.replayMode) play.record.edgeAppeal = sim::SetUltraEdgeDecision(playRandom());
        play.screens->showBattingControls(false);
        // Leaves without `goAfterTheBall`: the chase and the running wait until `Action4Functions`
        // learns that the edge has beaten the keeper. The sounds and the hit effect below are
        // skipped too.
        return cast_->keeper.seeTheEdge();
    }
    play.rules->PlayGameSound("Bat");
    if (!play.blocked() && !shot.slipShot) play.sound("Beaten");
    if (!play.replayMode && shot.firstBounceDistance > kBigHitMetres) play.field.playHitEffect(shot.flight.position);
    goAfterTheBall();
}

void MatchController::goAfterTheBall() {
    cast_->chase.start();
    cast_->keeper.MoveWicketKeeperToStumps();
    // After a block the fielders still go for the ball, but running is not opened.
    if (!cast_->play.blocked()) cast_->running.open();
}

void MatchController::onPads() {
    cast_->contacts.reboundOffThePads();
    cast_->running.returnToCrease();
    cast_->striker.DecreaseConfidenceLevel();
    // Whether the fielders appeal is already settled in the record. Without an appeal the umpire
    // is not called on, and the ball simply plays on from the rebound.
    const bool appealing = cast_->play.record.lbwAppeal.has_value();
    cast_->keeper.seeThePadsHit(appealing);
    if (!appealing) return;
    sim::makeFieldersToCelebrate(cast_->play);
    cast_->play.sound("Cheer");
    cast_->umpire.lbwAppeal();
}

// Unlike `onBat`, this sets no new phase itself. The umpire is told last, once the stumps are down
// and the camera has been sent to him.
void MatchController::onStumps() {
    cast_->contacts.knockTheStumpsOver();
    cast_->keeper.seeTheStumpsHit();
    sim::makeFieldersToCelebrate(cast_->play);
    cast_->liveCamera.ZoomCameraToUmpire();
    cast_->replayCamera.hold();
    cast_->umpire.bowled();
}

}  // namespace cricket
