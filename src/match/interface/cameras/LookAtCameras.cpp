/*
 * Aims cameras and sets their lenses in each late update. One habit only turns, one turns and
 * zooms over time, and one zooms by the ball's distance. The two that zoom work in opposite camera
 * types, so they never set a lens in the same step.
 */
#include "match/interface/cameras/LookAtCameras.h"

#include "match/interface/cameras/Aiming.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/field/Markers.h"

namespace cricket {

using namespace cameras;

void SmoothLookAt::lateUpdate() {
    if (canLookAt && camera_.enabled()) turnSmoothly(object(), target_.position(), damping_);
}

void SideCameraLookAt::lateUpdate() {
    constexpr float kDamping = 6;
    constexpr float kZoomSeconds = 4.5F;
    constexpr float kWideLens = 60;
    constexpr float kZoomDegrees = 40;
    constexpr float kLateness = 6;

    // The time goes back to 0 while the camera is off, so that each cut to it starts from the wide
    // lens.
    lerpTime_ = camera_.enabled() ? lerpTime_ + clock().delta() : 0;
    if (!camera_.enabled() || !canLookAt || !mainCameraFollows()) return;
    turnSmoothly(object(), target_.position(), kDamping);
    // The sixth power holds the zoom back: half-way through, the lens has closed by only about 0.6
    // of its 40 degrees, yet it reaches 20 at 4.5 seconds.
    camera_.fieldOfView = kWideLens - kZoomDegrees * std::pow(SmootherStep(lerpTime_ / kZoomSeconds), kLateness);
}

void AutoFocus::lateUpdate() {
    if (!cam_.enabled() || mainCameraFollows()) return;
    if (MatchController::instance()->action() < DeliveryPhase::BallInFlight) return;
    const float metres = glm::distance(markers::groundCenterPoint, ball_.position());
    // With the default zoom, a ball 30 metres out gives 48 - 20 = 28 degrees.
    if (metres < zoom_.maxDistance) cam_.fieldOfView = zoom_.startFov - metres / zoom_.dampingFactor;
}

}  // namespace cricket
