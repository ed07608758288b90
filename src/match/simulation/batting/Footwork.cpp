/*
 * Turns held keys, or the shuffles recorded in live play, into a sideways speed and moves the
 * batsman by it within his crease. allowMovement opens the window and starts the clock that stamps
 * the shuffles, update works only while it is open, and keepStill closes it. Live play and replay
 * share the same movement code, differing only in where the speed comes from.
 */
#include "match/simulation/batting/Footwork.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "match/simulation/field/ClipNames.h"
#include "match/simulation/field/Headings.h"

namespace cricket::sim {

namespace {

constexpr float kDraggedStepSpeed = 1;
constexpr float kKeyedStepSpeed = 0.3F;

}  // namespace

void Footwork::reset() {
    movingSince_.reset();
    speed_ = 0;
    leftHeld_ = rightHeld_ = false;

    const Hand hand = play_.matchup.currentBatsmanHand;
    Person& batsman = *play_.field.batsman;
    batsman.object.setPosition(placeFor(hand, markers::RHBatsmanInitPos));
    batsman.object.setLocalScale({mirrorSign(hand), 1, 1});
    batsman.object.setYaw(hand == Hand::Right ? 270 : 90);
    batsman.animator.play(clips::kBatsmanIdle);
}

void Footwork::settle() const {
    play_.field.batsman->animator.crossFade("Morvesh_BatsmanStanceReady");
    play_.field.batsman->animator.queue(clips::kBatsmanTapping);
}

void Footwork::allowMovement() {
    if (play_.matchup.userBats()) movingSince_ = clock().now();
}

void Footwork::keepStill() {
    movingSince_.reset();
    play_.field.batsman->animator.crossFade(clips::kBatsmanTapping);
}

void Footwork::update() {
    if (!movingSince_) return;
    const float at = clock().since(*movingSince_);
    const float speed = play_.replayMode ? recordedSpeed(at) : wantedSpeed();
    if (speed != speed_) {
        // Only changes are kept, stamped from the start of the run-up: a step from 0.5 to 1.2
        // seconds leaves two entries, its speed and then 0.
        if (!play_.replayMode) play_.record.shuffles.push_back({at, speed});
        changeSpeed(speed);
    }

    SceneObject& batsman = play_.field.batsman->object;
    const float mirror = mirrorSign(play_.matchup.currentBatsmanHand);
    // The mirror turns x into a right-hander's, where off is negative and one pair of limits
    // serves both hands. The second mirror below turns it back.
    const float x = batsman.position().x * mirror - speed_ * clock().delta();
    batsman.setX(std::clamp(x, markers::RHBatsmanForwardLimit, markers::RHBatsmanBackwardLimit) * mirror);
}

float Footwork::wantedSpeed() const {
    bool toOff = leftHeld_ || input().keyHeld(Key::Left);
    bool toLeg = rightHeld_ || input().keyHeld(Key::Right);
    // The buttons mean sides of the screen, and a left-hander's off side is on the other one.
    if (play_.matchup.currentBatsmanHand == Hand::Left) std::swap(toOff, toLeg);
    const float batsmanStep = input().mouseHeld() ? kDraggedStepSpeed : kKeyedStepSpeed;
    // With both sides held, the off side wins.
    return toOff ? batsmanStep : toLeg ? -batsmanStep : 0;
}

float Footwork::recordedSpeed(float at) const {
    float speed = 0;
    for (const Shuffle& shuffle : play_.record.shuffles) {
        // The last entry that has begun wins, which relies on the entries standing in order of
        // time. Before the first one he stands still.
        if (shuffle.at <= at) speed = shuffle.speed;
    }
    return speed;
}

void Footwork::changeSpeed(float speed) {
    speed_ = speed;
    Animator& animator = play_.field.batsman->animator;
    if (speed == 0) {
        animator.crossFade(clips::kBatsmanTapping);
    } else {
        animator.crossFade(speed > 0 ? "bt6Forward" : "bt6Backward").speed =
            std::abs(speed) == kDraggedStepSpeed ? 1 : 0.5F;
    }
}

}  // namespace cricket::sim
