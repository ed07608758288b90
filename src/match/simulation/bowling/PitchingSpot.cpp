/*
 * Picks the spot where the next ball will pitch, lets the user steer it, and shows it with one of
 * two markers. `FindNewBowlingSpot` starts the spinning state, in which `update` turns the marker
 * and, when the user bowls, moves the spot. Freezing or hiding ends that state and with it the
 * steering. The result is left in `play_.delivery`, where the spot and the full-toss flag have to
 * change together.
 */
#include "match/simulation/bowling/PitchingSpot.h"

#include "data/GameController.h"
#include "engine/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace cricket::sim {

namespace {

constexpr markers::PitchingLimits kLimits = markers::kUserBowlingLimits;
constexpr float kSpinDegreesPerSecond = 360;
constexpr float kMarkerHeight = 0.06F;
constexpr float kFreezeSeconds = 0.5F;
constexpr float kFrozenScale = 0.5F;
constexpr Vec3 kKeyMetresPerSecond{2, 0, 5};
constexpr Vec3 kMouseMetresPerPixel{0.02F, 0, 0.02F};
constexpr Vec3 kTouchMetresPerPixel{0.02F, 0, 0.06F};

Vec3 randomStartingSpot() {
    constexpr float kClearOfTheFullEnd = 2.75F;
    const float x = playRandom().uniform(kLimits.minX, kLimits.maxX);
    // Starts between z 2 and 8.75, short of the 9.8 where full tosses begin, so the user's ball
    // never starts out as one.
    return {x, 0, playRandom().uniform(kLimits.shortZ, kLimits.fullZ - kClearOfTheFullEnd)};
}

/// Up the screen is down the pitch.
Vec3 onThePitch(Vec2 onScreen, Vec3 scale) {
    return Vec3{onScreen.x, 0, onScreen.y} * scale;
}

}  // namespace

void PitchingSpot::FindNewBowlingSpot() {
    Delivery& delivery = play_.delivery;
    const bool byUser = play_.matchup.userBowls();
    delivery.spot = byUser ? randomStartingSpot() : computer_.chooseSpot(play_.matchup, playRandom());
    delivery.IsFullTossBall = delivery.spot.z > markers::kFullTossFromZ;

    animationStatus_ = Status::Spin;
    prevMousePos_.reset();
    // Undoes the shrinking and turning left over from the last ball's marker.
    play_.field.bowlingSpot->setLocalScale(Vec3{1});
    play_.field.bowlingSpot->setYaw(0);
    draw();
    if (byUser && !GameController::tutorials.bowlingTutorialCompleted) play_.rules->ShowTutorial(TutorialHint::Bowling);
}

void PitchingSpot::update() {
    if (animationStatus_ != Status::Spin) return;
    play_.field.bowlingSpot->rotate(kUp, kSpinDegreesPerSecond * clock().delta());
    // In slow motion or a pause the marker can't be steered, though it still turns by whatever the
    // clock gives.
    if (play_.matchup.userBowls() && clock().timeScale() >= 1) UserChangingBowlingSpot();
}

void PitchingSpot::UserChangingBowlingSpot() {
    if (input().keyPressed(Key::S)) return FreezeBowlingSpot();

    Delivery& delivery = play_.delivery;
    const std::optional<Vec3> drag = readDrag();
    // Keys give a speed, so they are scaled by the step's time; a drag is already this step's
    // distance.
    const Vec3 keyed = onThePitch(input().heldArrows(), kKeyMetresPerSecond) * clock().delta();
    const Vec3 moved = delivery.spot + drag.value_or(Vec3{0}) + keyed;
    delivery.spot = glm::clamp(moved, {kLimits.minX, 0, kLimits.shortZ}, {kLimits.maxX, 0, kLimits.fullZ});
    // Only a drag calls for a full toss, though the keys can take one back.
    delivery.IsFullTossBall = (drag || delivery.IsFullTossBall) && delivery.spot.z >= markers::kFullTossFromZ;
    draw();
}

std::optional<Vec3> PitchingSpot::readDrag() {
    if (device().info().handheld) {
        const auto touches = input().touches();
        if (touches.empty() || touches.front().phase != TouchPhase::Moved) return std::nullopt;
        return onThePitch(touches.front().delta, kTouchMetresPerPixel);
    }
    if (!input().mouseHeld()) {
        prevMousePos_.reset();
        return std::nullopt;
    }
    const Vec2 now = input().mousePosition();
    // The first step of a press has no previous position and yields zero movement, so the spot
    // doesn't jump to a new press. That zero still counts as a drag in `UserChangingBowlingSpot`.
    // Moving the mouse up 50 pixels adds 1 metre to z.
    return onThePitch(now - std::exchange(prevMousePos_, now).value_or(now), kMouseMetresPerPixel);
}

void PitchingSpot::draw() const {
    constexpr float kHighestMarker = 0.56F;
    constexpr float kLeftmostMarker = -1.02F;
    constexpr float kRightmostMarker = 1.2F;
    const Delivery& delivery = play_.delivery;
    play_.field.bowlingSpot->setActive(!delivery.IsFullTossBall);
    play_.field.bowlingSpot->setPosition(delivery.spot + kUp * kMarkerHeight);
    play_.field.fullTossSpot->setActive(delivery.IsFullTossBall);
    if (!delivery.IsFullTossBall) return;

    const Vec3 crossing = delivery.fullTossCrossing();
    // The limits hold only the marker in view; the delivery keeps its true crossing.
    play_.field.fullTossSpot->setPosition(
        {std::clamp(crossing.x, kLeftmostMarker, kRightmostMarker), std::min(crossing.y, kHighestMarker), crossing.z});
}

void PitchingSpot::FreezeBowlingSpot() {
    // The exchange lets just the first call after a new spot start the shrinking; a repeat, or a
    // call after hiding, does nothing.
    if (std::exchange(animationStatus_, Status::Idle) == Status::Idle) return;
    play_.tasks.play(tween::scale(*play_.field.bowlingSpot, Vec3{kFrozenScale}, kFreezeSeconds).ease(Ease::Linear));
}

void PitchingSpot::HideBowlingSpot() {
    animationStatus_ = Status::Idle;
    play_.field.bowlingSpot->setActive(false);
    play_.field.fullTossSpot->setActive(false);
}

}  // namespace cricket::sim
