#include "match/interface/overlays/AnimationScreen.h"

#include "engine/time/Tween.h"
#include "engine/ui/Widget.h"
#include "match/interface/overlays/BoundaryAnimation.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"

namespace cricket {
namespace {

constexpr float kCelebrationSeconds = 3.5F;

}  // namespace

AnimationScreen::AnimationScreen(Widgets widgets) : widgets_(std::move(widgets)) {
    widgets_.fireworks.hide();
}

void AnimationScreen::StartAnimation(Celebration type) {
    BoundaryAnimation::instance()->ShowMe(static_cast<int>(type));
    widgets_.fireworks.show();
    fireworks_.stop();
    fireworks_ = play(widgets_.fireworksAnimation());
    after(kCelebrationSeconds, [this, type] { StopAnimation(type); });
}

void AnimationScreen::StopAnimation(Celebration type) {
    fireworks_.stop();
    widgets_.fireworks.hide();

    // A boundary off a no-ball is celebrated before it is booked: the umpire has yet to signal.
    MatchController& field = *MatchController::instance();
    if (field.overStepBall() && (type == Celebration::Four || type == Celebration::Six)) {
        field.updateBoundaryBall();
    } else {
        GameMode::instance()->AnimationCompleted();
    }
}

}  // namespace cricket
