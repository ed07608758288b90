/*
 * Takes one shot through a series of states. expectBall() arms the camera, the first
 * setCameraPosition() starts a short set-up delay, and update() then waits for the ball to go far
 * enough out before cutIn() makes the view live. DisableBoundaryCam() returns to Off from
 * whichever state it finds. The rig's lineCamera does the trailing, from the offset that it takes
 * here.
 */
#include "match/interface/cameras/BoundaryCamera.h"

#include "match/interface/cameras/Aiming.h"
#include "match/interface/cameras/MainCameraMovement.h"
#include "match/simulation/field/Markers.h"

namespace cricket {

using namespace cameras;

namespace {

constexpr float kMetresFromFielder = 8;
constexpr float kCutsInBeyondMetres = 40;
/// A ball that carries this far is better seen against the stands.
constexpr float kLongestCarryMetres = 70;
constexpr float kFovStart = 50;
constexpr float kSetUpSeconds = 0.5F;

// Camera type 0 stands ahead of the fielder and to one side, and zooms in.
constexpr float kWicketViewDegrees = 135;
constexpr float kWicketViewSetUpSeconds = 0.3F;
constexpr float kZoomSeconds = 5;

}  // namespace

void BoundaryCamera::expectBall(float ballAngle, float bouncesAt) {
    ballAngle_ = ballAngle;
    if (bouncesAt < kLongestCarryMetres) status_ = Status::Expecting;
}

void BoundaryCamera::setCameraPosition(Vec3 fielder) {
    if (status_ == Status::Off) return;
    if (status_ == Status::Expecting) {
        // Leaves Expecting at once, so that the calls in later steps move the camera but don't
        // start the delay again.
        status_ = Status::SettingUp;
        stopAllTasks();
        after(mainCameraFollows() ? kWicketViewSetUpSeconds : kSetUpSeconds, [this] { status_ = Status::Ready; });
    }
    const float heading = mainCameraFollows() ? kWicketViewDegrees + ballAngle_ : rig_.RotateAngle;
    object().setPosition(hoistedFrom(fielder, heading, kMetresFromFielder));
    // Comes after the move, because the offset is measured from where the camera now stands.
    rig_.lineCamera.StartFollowTarget();
}

void BoundaryCamera::update() {
    if (status_ != Status::Ready) return;
    if (groundDistance(rig_.target.position(), markers::groundCenterPoint) > kCutsInBeyondMetres) cutIn();
}

void BoundaryCamera::cutIn() {
    status_ = Status::Live;
    object().lookAt(rig_.target.position());
    rig_.boundaryCam.fieldOfView = kFovStart;
    rig_.boundaryCam.setEnabled(true);
    if (!mainCameraFollows()) return rig_.mainCam.setEnabled(false);

    // With no side camera to go back to, the following one stays on underneath.
    MainCameraMovement::instance()->PauseTween();
    const auto zoom = [this](float progress) {
        rig_.boundaryCam.fieldOfView = glm::mix(kFovStart, rig_.FovEnd, SmootherStep(progress));
    };
    // Linear, because SmootherStep already eases: half-way, at 2.5 seconds, the lens is at 37.5
    // degrees if FovEnd is 25.
    play(tween::value(0, 1, kZoomSeconds, zoom).ease(Ease::Linear));
}

void BoundaryCamera::DisableBoundaryCam() {
    // A camera that is already off returns here, so a repeated call doesn't stop tasks begun
    // since, such as the move home.
    if (std::exchange(status_, Status::Off) == Status::Off) return;
    stopAllTasks();
    rig_.lineCamera.ResetCamera();
    rig_.boundaryCam.setEnabled(false);
}

void BoundaryCamera::ResetCamera() {
    DisableBoundaryCam();
    if (mainCameraFollows()) play(tween::move(object(), home_, 1));
}

}  // namespace cricket
