/*
 * Records the balls of the over and later flies them again, one after another.
 * `SetBallSimulationData` joins the flight kept in `tempData` to its result and mirrors the
 * recording into `AutoSave`. `StartBallSimulation` opens the view and hands `StartBallMovement` to
 * the camera, which calls it after the swoop; from then on `update` flies `moving_`, and `launch`
 * goes on to the next ball. Entry i of the recording uses child i of the holder, so the recording
 * must not outgrow the holder.
 */
#include "match/interface/trajectory/BallSimulationManager.h"

#include "data/save/AutoSave.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/graphics/Trail.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/ui/Widget.h"
#include "match/interface/trajectory/BallSimulationCameraScripts.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Field.h"

namespace cricket {
namespace {

constexpr float kReplayTimeScale = 0.7F;
constexpr float kTrailSeconds = 300;

// In degrees a second: -1800 is five turns a second, -3600 is ten.
float spinOffThePitch() {
    return static_cast<float>(looksRandom().range(-3600, -1800));
}

}  // namespace

std::optional<Color> trailColor(BallOutcome outcome) {
    switch (outcome) {
        case BallOutcome::Dot: return rgb(0x00FF00);
        case BallOutcome::Run: return rgb(0xFFEB04);
        case BallOutcome::Four: return rgb(0xFF00FF);
        case BallOutcome::Six: return rgb(0xFF0000);
        case BallOutcome::Wicket: return kWhite;
        // Leads to the none below; `launch` then leaves the trail in the colours it already has.
        case BallOutcome::Unknown: break;
    }
    return std::nullopt;
}

void BallSimulationManager::onCreate() {
    const auto& balls = parts_.simulatedBallHolder.children();
    // The release point is read here, before `launch` moves the first ball. The holder needs at
    // least one child for `front`.
    ballOriginPosition = balls.front()->position();
    for (SceneObject* ball : balls) ball->get<Trail>()->style.seconds = kTrailSeconds;
    hideBalls();
}

void BallSimulationManager::SetBallSimulationData(BallOutcome outcome, BowlerKind kind, StumpSide side, Hand hand) {
    // A ball that was bowled again stands in the recording twice; the oldest makes room.
    if (recording_.balls.size() == parts_.simulatedBallHolder.children().size()) {
        // With six children, a seventh entry pushes out the first, so the indexes used in `launch`
        // stay within the children.
        recording_.balls.erase(recording_.balls.begin());
    }
    recording_.balls.push_back({tempData, outcome, side});
    recording_.bowlerKind = kind;
    recording_.bowlerHand = hand;
    AutoSave::trajectory = recording_.saved();
}

void BallSimulationManager::takeBackLastBall() {
    if (recording_.balls.empty()) return;
    recording_.balls.pop_back();
    AutoSave::trajectory = recording_.saved();
}

void BallSimulationManager::RetriveBallSimulationData() {
    recording_ = OverRecording::restored(AutoSave::trajectory).value_or(OverRecording{});
    // Written back so that a damaged save is replaced by an empty recording.
    AutoSave::trajectory = recording_.saved();
}

// Empties only the saved copy; `recording_` stays, since the view still has to fly it.
void BallSimulationManager::ClearAllSaveData() {
    AutoSave::trajectory = OverRecording{}.saved();
    AutoSave::SaveInGameMatch();
}

void BallSimulationManager::StartBallSimulation() {
    if (recording_.balls.empty()) return BallSimulationCompleted();
    showingBallSimulation = true;
    ClearAllSaveData();

    MatchController& ground = *MatchController::instance();
    ground.EnableAllSkinRenderers(false);
    ground.field().stump1->play("idle");
    ground.field().stump2->play("idle");
    GameMode::instance()->UpdateAction(InterfacePhase::None);
    GameMode::instance()->ShowSkipButton(true);
    parts_.legend.show();
    clock().setTimeScale(kReplayTimeScale);
    BallSimulationCameraScripts::instance()->StartBallSimulationCamera(static_cast<int>(recording_.balls.size()),
                                                                       [this] { StartBallMovement(); });
}

void BallSimulationManager::StartBallMovement() {
    launch(0);
}

void BallSimulationManager::launch(std::size_t index) {
    currentSimulationBallIndex = index;
    moving_.reset();
    // Past the last ball `moving_` stays empty: nothing flies any more, and the view stays open
    // until it is skipped.
    if (index >= recording_.balls.size()) return;

    const OverRecording::Ball& recorded = recording_.balls[index];
    moving_.emplace(recorded, recording_.bowlerHand, recording_.bowlerKind, ballOriginPosition);
    SceneObject& ball = *parts_.simulatedBallHolder.children()[index];
    ball.setPosition(moving_->position());
    ball.setActive(true);
    if (const auto color = trailColor(recorded.outcome)) {
        Trail::Style& trail = ball.get<Trail>()->style;
        trail.headColor = trail.tailColor = *color;
    }
}

void BallSimulationManager::update() {
    if (!showingBallSimulation) return;
    if (input().mousePressed()) return BallSimulationSkipped();
    if (moving_) flyCurrentBall();
    GameMode::instance()->BlinkActionReplay();
}

void BallSimulationManager::flyCurrentBall() {
    // Tested before moving, so the next ball starts one update after this one has passed the
    // stumps.
    if (moving_->reachedStumps()) return launch(currentSimulationBallIndex + 1);

    // `advance` doesn't report a bounce, but the changed count does; each bounce draws a new spin.
    const int bouncesBefore = moving_->bounces();
    moving_->advance(clock().delta());
    if (moving_->bounces() > bouncesBefore) ballSpin_ = {spinOffThePitch(), spinOffThePitch()};

    SceneObject& ball = *parts_.simulatedBallHolder.children()[currentSimulationBallIndex];
    ball.setPosition(moving_->position());
    ball.rotate(kRight, ballSpin_.x * clock().delta());
    ball.rotate(kForward, ballSpin_.y * clock().delta());
}

void BallSimulationManager::BallSimulationSkipped() {
    BallSimulationCompleted();
}

void BallSimulationManager::BallSimulationCompleted() {
    // Undone only if the view was open. This also runs when nothing was recorded or on a skip
    // while closed, and then the time scale and the players were not changed from here.
    if (std::exchange(showingBallSimulation, false)) {
        clock().setTimeScale(1);
        MatchController::instance()->EnableAllSkinRenderers(true);
    }
    recording_ = {};
    moving_.reset();
    hideBalls();
    BallSimulationCameraScripts::instance()->skip();
    GameMode::instance()->ShowSkipButton(false);
    // Comes last because it carries the match on; by then the recording, the balls and the camera
    // are already reset for the next over.
    GameMode::instance()->ShowScoreCard();
}

void BallSimulationManager::hideBalls() {
    for (SceneObject* ball : parts_.simulatedBallHolder.children()) ball->setActive(false);
    parts_.legend.hide();
}

}  // namespace cricket
