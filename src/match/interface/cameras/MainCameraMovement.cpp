/*
 * Swings the cameras after the ball once a shot has been played. setBallAngle() has to come before
 * StartFollowTween(), which takes both its direction and its choice of camera from the stored
 * angles. From then on canMove_ is the gate: lateUpdate() aims and zooms the filming camera, and
 * the other moves may replace the swing. The gate shuts when the ball reaches the boundary line or
 * the delivery falls back to an earlier phase, and only Reset() arms the next swing.
 */
#include "match/interface/cameras/MainCameraMovement.h"

#include "engine/core/Random.h"
#include "match/interface/cameras/Aiming.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/field/Markers.h"

namespace cricket {

using namespace cameras;

namespace {

constexpr float kSwingMetres = 40;
constexpr float kSwingSeconds = 5;
constexpr float kSecondCamMetres = 30;
constexpr float kSecondCamSeconds = 6;
constexpr float kSecondCamLens = 40;
constexpr float kFewPacesMetres = 8;
constexpr float kDamping = 10;

Vec3 outFromTheMiddle(float heading, float metres) {
    return hoistedFrom(markers::groundCenterPoint, heading, metres);
}

}  // namespace

// The second camera's place must be read before Reset(), which writes secondCamStart_ back to that
// camera.
void MainCameraMovement::onCreate() {
    secondCamStart_ = rig_.secondCam.object().position();
    Reset();
}

// Both angles are kept: the raw one picks the side and the camera, the one adjusted for the
// batsman's hand gives the direction on the ground.
void MainCameraMovement::setBallAngle(float shotAngle) {
    shotAngle_ = shotAngle;
    angle_ = sim::headingFor(MatchController::instance()->currentBatsmanHand(), shotAngle);
}

void MainCameraMovement::StartFollowTween() {
    const MatchController& field = *MatchController::instance();
    if (!mainCameraFollows() || !firstTimeCalled_) return;
    if (field.shotPlayed() == "bt6Defense" || field.shotPlayed() == "backFootDefenseHighBall") return;
    firstTimeCalled_ = false;
    // Has to be set before the swing starts, because moveMainCamera() does nothing while it is
    // false.
    canMove_ = true;
    start_ = mainCamera().position();

    // The sign flips with the batsman's hand, as the heading does. A shot at 120 gives -1 for a
    // right-hander and 1 for a left-hander; one at 30 gives 1 and -1.
    const bool offSide = shotAngle_ > 90 && shotAngle_ < 270;
    const float side = offSide == (field.currentBatsmanHand() == Hand::Right) ? -1 : 1;
    const float offsetAngle = side * looksRandom().uniform(15, 30);
    moveMainCamera(outFromTheMiddle(angle_ + offsetAngle, kSwingMetres), kSwingSeconds);
    play(tween::move(rig_.secondCam.object(), outFromTheMiddle(angle_, kSecondCamMetres), kSecondCamSeconds));

    // Above 220 and up to 320 the second camera takes over the picture; at 220 itself the main one
    // keeps it. Both are moving by now in either case.
    const bool backPastTheBowler = shotAngle_ > 220 && shotAngle_ <= 320;
    if (!backPastTheBowler) return;
    rig_.mainCam.setEnabled(false);
    rig_.secondCam.setEnabled(true);
    rig_.secondCam.object().lookAt(rig_.target.position());
}

void MainCameraMovement::lateUpdate() {
    if (!canMove_) return;
    const MatchController& field = *MatchController::instance();
    if (field.action() < DeliveryPhase::BallInFlight || field.ballOnboundaryLine()) {
        canMove_ = false;
        return stopAllTasks();
    }
    Camera& filming = rig_.secondCam.enabled() ? rig_.secondCam : rig_.mainCam;
    ChangeFOV(filming);
    if (canLookAt_) turnSmoothly(filming.object(), rig_.target.position(), kDamping);
}

void MainCameraMovement::ChangeFOV(Camera& camera) const {
    constexpr float kLongHitMetres = 45;
    constexpr float kFarOffMetres = 20;
    constexpr float kTightestLens = 20;
    constexpr float kDegreesPerSecond = 6;
    // Two things start the zoom: a first bounce beyond 45 m, or a camera more than 20 m from the
    // target. From a lens of 40 the full zoom to 20 takes about 3.3 seconds at 6 degrees a second.
    const bool farOff = groundDistance(camera.object().position(), rig_.target.position()) > kFarOffMetres;
    if (camera.fieldOfView <= kTightestLens || (bouncesAt_ <= kLongHitMetres && !farOff)) return;
    camera.fieldOfView = moveTowards(camera.fieldOfView, kTightestLens, kDegreesPerSecond * clock().delta());
}

void MainCameraMovement::Reset() {
    stopAllTasks();
    firstTimeCalled_ = canLookAt_ = true;
    canMove_ = false;
    rig_.secondCam.setEnabled(false);
    rig_.secondCam.fieldOfView = kSecondCamLens;
    rig_.secondCam.object().setPosition(secondCamStart_);
}

void MainCameraMovement::setCameraPosition(Vec3 position) {
    if (!canMove_) return;
    // The follow move may still be running and would pull the camera away from its new place.
    stopTweensOf(rig_.secondCam.object());
    rig_.secondCam.object().setPosition(hoistedFrom(position, angle_, kFewPacesMetres));
}

void MainCameraMovement::resetTween() {
    // The negative distance stops the camera 8 m short of the target. The spot is worked out once,
    // at the call, and doesn't follow the target.
    moveMainCamera(hoistedFrom(rig_.target.position(), angle_, -kFewPacesMetres), 3);
}

void MainCameraMovement::PauseTween() {
    moveMainCamera(hoistedFrom(mainCamera().position(), angle_, 1), 2);
}

void MainCameraMovement::MoveCamForward() {
    moveMainCamera(outFromTheMiddle(angle_, markers::groundRadius - kFewPacesMetres), 7);
}

void MainCameraMovement::ReverseTween() {
    moveMainCamera(start_, kSwingSeconds);
}

void MainCameraMovement::moveMainCamera(Vec3 to, float duration) {
    if (!canMove_) return;
    // The old move goes first, so that two never drive the main camera at once.
    tween_.stop();
    tween_ = play(tween::move(mainCamera(), to, duration));
}

}  // namespace cricket
