#include "match/interface/cameras/LineCamera.h"

#include "match/interface/cameras/Aiming.h"
#include "match/simulation/MatchController.h"

namespace cricket {

namespace {

constexpr float kCatchUpSeconds = 1;

}  // namespace

void LineCamera::StartFollowTarget() {
    offset_ = object().position() - target_.position();
}

void LineCamera::lateUpdate() {
    if (!offset_ || MatchController::instance()->ballOnboundaryLine()) return;
    Vec3 wanted = target_.position() + *offset_;
    // A ball that drops must not take the camera into the turf with it.
    wanted.y = object().position().y;
    // The ball never stops moving, so each step is the first of a new move toward it.
    object().setPosition(
        glm::mix(object().position(), wanted, eased(Ease::OutQuad, clock().delta() / kCatchUpSeconds)));
    cameras::turnSmoothly(object(), target_.position(), damping_);
}

}  // namespace cricket
