/*
 * Places and moves the cameras that film a live ball. `InitCamera` resets them for a delivery, the
 * zooms run as tweens on `play_.tasks`, and `LookForMainCameraTopDownView` picks a shot from the
 * current state each time it is called, moving by the frame's time. Once `sideCameraSelected_` is
 * set, the main camera's slip and rising shots are closed until the next `InitCamera`.
 */
#include "match/simulation/staging/LiveCamera.h"

#include "data/GameController.h"
#include "engine/graphics/Camera.h"
#include "match/simulation/field/Headings.h"

namespace cricket::sim {

namespace {

constexpr float kBowlingLens = 15;
constexpr float kSideLens = 50;
constexpr float kByesLens = 35;
constexpr float kTopDownViewZoomingSeconds = 0.8F;

bool oneCameraFollowsTheBall() {
    return GameController::setup.cameraType == 0;
}

}  // namespace

void LiveCamera::InitCamera() {
    const FieldCameras& cameras = play_.field.cameras;
    SceneObject& main = cameras.main->object();
    // A zoom still running from the last ball would pull the camera off its new starting place.
    stopTweensOf(main);
    const bool longRun = play_.matchup.currentBowlerType == BowlerKind::Fast;
    main.setPosition(longRun ? markers::fastBowlerZoomOutPosition : markers::mainCameraZoomOutPosition);
    main.setEulerAngles(markers::mainCameraInitRotation);
    cameras.main->fieldOfView = kBowlingLens;

    cameras.leftSide->object().setPosition(markers::kLeftSideCamera);
    cameras.rightSide->object().setPosition(markers::kRightSideCamera);
    sideCameraSelected_ = false;
}

void LiveCamera::ZoomCameraToPitch() {
    const float seconds = oneCameraFollowsTheBall() ? 3 : 5;
    SceneObject& main = play_.field.cameras.main->object();
    play_.tasks.play(tween::move(main, markers::mainCameraZoomInPosition, seconds).ease(Ease::InOutSine));
}

void LiveCamera::ZoomCameraToUmpire() {
    SceneObject& main = play_.field.cameras.main->object();
    stopTweensOf(main);
    play_.tasks.play(tween::move(main, markers::mainCameraZoomInPosition - kUp * 0.5F, 1).ease(Ease::InOutSine));
}

void LiveCamera::LookForMainCameraTopDownView() {
    // A dead ball freezes the main camera, but a side camera that was already chosen goes on
    // following.
    if (play_.replayMode || (play_.facts.isDead && !sideCameraSelected_)) return;
    const FieldCameras& cameras = play_.field.cameras;
    if (!play_.struck()) {
        if (play_.record.keeperMissed && !oneCameraFollowsTheBall()) followFromTheSide(*cameras.leftSide, kByesLens);
        return;
    }

    const ShotOutcome& shot = play_.shot();
    const float sinceTheShot = clock().since(*play_.facts.ballConnectedTiming);
    // The keeper may still take this edge, so the camera holds its place until he has missed it.
    if (shot.edgeCatch && !play_.record.keeperMissed) return;
    // With a first bounce at 12 m, the slips are watched until the ball is 24 m from
    // `shot.flight.position`; after that the branches below take over.
    if (shot.slipShot && play_.ball.distanceTo(shot.flight.position) < 2 * shot.firstBounceDistance) {
        if (!sideCameraSelected_) watchTheSlips();
    } else if (sinceTheShot < kTopDownViewZoomingSeconds && !sideCameraSelected_ && !isAboutToPassOverhead()) {
        riseAfterTheShot();
    } else if (oneCameraFollowsTheBall()) {
        play_.cameras->StartFollowTween();
    } else {
        followFromTheSide(isOnTheOffSideHalf(shot.flight.ballAngle) ? *cameras.leftSide : *cameras.rightSide,
                          kSideLens);
    }
}

/// A straight hit and the camera are closing fast, and it would be left looking at the sky.
bool LiveCamera::isAboutToPassOverhead() const {
    constexpr float kNearestMetres = 10;
    // The difference is signed, so this also holds once the ball has passed the camera. The rise
    // then ends early and the next branch takes over.
    return play_.ball.position().z - play_.field.cameras.main->object().position().z < kNearestMetres;
}

void LiveCamera::watchTheSlips() const {
    constexpr float kDriftSpeed = 3;
    SceneObject& main = play_.field.cameras.main->object();
    stopTweensOf(main);
    // Creeps forward at 3 m/s while the ball is loose, and back at the same speed once a fielder
    // has it.
    main.moveBy(kForward * ((play_.facts.ballPickedByFielder ? -kDriftSpeed : kDriftSpeed) * clock().delta()));
    main.lookAt(play_.ball.position());
}

// Called for each frame of the first 0.8 seconds, this adds up to about 22.4 m along z and 2.4 m
// of height. A lens that starts at 15 widens to about 47 with one camera, or to 35 when a side
// camera is to take over.
void LiveCamera::riseAfterTheShot() const {
    constexpr Vec3 kVelocity{0, 3, 28};
    Camera& main = *play_.field.cameras.main;
    stopTweensOf(main.object());
    main.object().moveBy(kVelocity * clock().delta());
    main.object().setX(play_.ball.position().x);
    main.object().lookAt(play_.ball.position());
    main.fieldOfView += (oneCameraFollowsTheBall() ? 40.F : 25.F) * clock().delta();
}

void LiveCamera::followFromTheSide(Camera& side, float fieldOfView) {
    constexpr float kNearest = 25;
    constexpr float kFarthest = 90;
    const Vec3 ball = play_.ball.position();
    // The switch and the lens are set only on the first call. It doesn't go through `cutTo`, so of
    // the field's cameras only the main one is turned off.
    if (!sideCameraSelected_) {
        sideCameraSelected_ = true;
        play_.field.cameras.main->setEnabled(false);
        side.setEnabled(true);
        side.fieldOfView = fieldOfView;
        side.object().lookAt(ball);
    }
    // A ball that has bounced to the boundary line leaves the camera still, while one that reaches
    // it on the full is still followed.
    if (play_.facts.ballOnboundaryLine && play_.ball.flight.ballNoOfBounce > 0) return;
    const float distance = glm::distance(side.object().position(), ball);
    // At 20 m or 95 m from the ball the camera keeps its last heading; at 60 m it turns.
    if (distance > kNearest && distance < kFarthest) side.object().lookAt(ball);
}

}  // namespace cricket::sim
