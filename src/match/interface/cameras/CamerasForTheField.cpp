/*
 * Passes match events to the following camera and the two boundary cameras. A struck ball is
 * announced to just one boundary camera; fielder positions, resets and switch-offs go to both, and
 * a camera that expects no ball ignores the positions.
 */
#include "match/interface/cameras/CamerasForTheField.h"

#include "data/GameController.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Headings.h"

namespace cricket {

void CamerasForTheField::ResetCameras() {
    cameras_.follow.Reset();
    cameras_.LeftFovLerp.ResetCamera();
    cameras_.RightFovLerp.ResetCamera();
}

// Angles between 90 and 270 go to RightFovLerp and the rest, both limits included, to LeftFovLerp:
// 120 is right, 300 left. The following camera gets a heading that depends on the batsman's hand,
// the boundary cameras the plain angle.
void CamerasForTheField::ballStruck(float ballAngle, float bouncesAt) {
    // A replay has one camera from start to finish.
    if (GameController::delivery.ReplayShowing) return;
    cameras_.follow.setBallAngle(sim::headingFor(MatchController::instance()->currentBatsmanHand(), ballAngle));
    cameras_.follow.setBallFirstBounce(bouncesAt);
    (ballAngle > 90 && ballAngle < 270 ? cameras_.RightFovLerp : cameras_.LeftFovLerp).expectBall(ballAngle, bouncesAt);
}

void CamerasForTheField::setCameraPosition(const glm::vec3& fielder) {
    cameras_.LeftFovLerp.setCameraPosition(fielder);
    cameras_.RightFovLerp.setCameraPosition(fielder);
}

void CamerasForTheField::CallDisableBoundaryCam() {
    cameras_.LeftFovLerp.DisableBoundaryCam();
    cameras_.RightFovLerp.DisableBoundaryCam();
}

}  // namespace cricket
