#include "match/interface/overlays/AnimationScreen.h"

#include "match/interface/overlays/BoundaryAnimation.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"

namespace cricket {
namespace {

constexpr float kCelebrationSeconds = 3.5F;

}  // namespace

void AnimationScreen::StartAnimation(Celebration type) {
    BoundaryAnimation::instance()->ShowMe(static_cast<int>(type));
    fireworks_.setActive(true);
    after(kCelebrationSeconds, [this, type] { StopAnimation(type); });
}

void AnimationScreen::StopAnimation(Celebration type) {
    fireworks_.setActive(false);

    // A boundary off a no-ball is celebrated before it is booked: the umpire has yet to signal.
    MatchController& field = *MatchController::instance();
    if (field.overStepBall() && (type == Celebration::Four || type == Celebration::Six)) {
        field.updateBoundaryBall();
    } else {
        GameMode::instance()->AnimationCompleted();
    }
}

}  // namespace cricket
