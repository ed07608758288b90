/*
 * Turns pointer movement into steps and shots, once per frame, according to the action that the
 * play phase allows. update compares the pointer with its place in the frame before, so it must
 * run on each frame of play. A ball takes one shot: shotCompleted_ blocks further swipes until
 * newBall resets the whole object.
 */
#include "match/rules/input/BattingGestures.h"

#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "match/interface/controls/BattingControls.h"
#include "match/simulation/MatchController.h"

namespace cricket::rules {
namespace {

constexpr float kFullTurn = 360;

/// Degrees anticlockwise from the right, from 0 up to 360.
float screenAngle(Vec2 swipe) {
    // atan2 gives -180 to 180. A swipe straight down is -90 + 360 = 270, while one straight up is
    // 450, which fmod brings back to 90.
    return std::fmod(glm::degrees(std::atan2(swipe.y, swipe.x)) + kFullTurn, kFullTurn);
}

}  // namespace

void BattingGestures::update(BattingAction action) {
    if (action == BattingAction::Stepping && input().mouseHeld()) {
        DetectBatsmanMove();
    } else {
        stopStepping();
    }
    if (action == BattingAction::Swiping && !shotCompleted_) DetectBatsmanShot();

    // Stored last, because the calls above need the previous frame's position.
    prevMousePos_ = input().mouseHeld() ? std::optional{input().mousePosition()} : std::nullopt;
    // The excuse ends with its press, but only after a swipe released in this frame has been
    // judged by it.
    if (!input().mouseHeld()) excused_ = false;
}

void BattingGestures::DetectBatsmanMove() {
    // The first frame of a press has no earlier position and counts as no movement, so both
    // direction flags are cleared.
    const float moved = prevMousePos_ ? input().mousePosition().x - prevMousePos_->x : 0;
    stepping_ = true;
    MatchController::instance()->MoveLeftSide(moved < 0);
    MatchController::instance()->MoveRightSide(moved > 0);
}

void BattingGestures::stopStepping() {
    // Only after a drag: the arrow keys set the same two flags.
    if (!std::exchange(stepping_, false)) return;
    MatchController::instance()->MoveLeftSide(false);
    MatchController::instance()->MoveRightSide(false);
}

void BattingGestures::DetectBatsmanShot() {
    if (swipeStart_) {
        if (input().mouseReleased()) GetShotSelected();
        return;
    }
    // A finger that has stayed down since the run-up starts its swipe from where it comes to rest.
    const bool atRest = input().mouseHeld() && prevMousePos_ == input().mousePosition();
    if (input().mousePressed() || atRest) {
        swipeStart_ = input().mousePosition();
        // A press that begins over the interface is excused too, so tapping a control does not use
        // up the shot.
        excused_ = excused_ || ui().pointerOverInterface();
    }
}

void BattingGestures::GetShotSelected() {
    if (!swipeStart_) return;
    // Empties swipeStart_ as it reads it, so one swipe cannot play two shots.
    const Vec2 swipe = input().mousePosition() - *std::exchange(swipeStart_, std::nullopt);
    const bool moved = swipe != Vec2{0};
    // A plain tap uses up the ball's shot without playing one, unless it was excused.
    shotCompleted_ = moved || !excused_;
    if (moved) MatchController::instance()->ShotSelected(BattingControls::instance()->lofted(), screenAngle(swipe));
}

}  // namespace cricket::rules
