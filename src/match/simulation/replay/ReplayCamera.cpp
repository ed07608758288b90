/*
 * Films a replay as a small state machine that `ReplayCameraMovement` advances in each step.
 * `ActivateReplayCamera` chooses between a fixed stumping view and the run-up, whose tweens move
 * the camera and `target_`. `followTheBall` then turns the run-up view into a chase, in which
 * `aimAtTheBall` sets `target_` and `targetYaw_` and `ReplaySmoothFollow` eases the camera after
 * them.
 */
#include "match/simulation/replay/ReplayCamera.h"

#include "engine/graphics/Camera.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/staging/Cuts.h"

namespace cricket::sim {

namespace {

constexpr float kEyeLevel = 2.3F;
constexpr float kFollowDistance = 10;
constexpr float kFollowHeight = 2.5F;
constexpr float kHighestOverACatch = 6;
constexpr float kHeightDamping = 2;
constexpr float kRotationDamping = 3;

struct Dolly {
    Vec3 from;
    Vec3 to;
    float seconds;
    float delay;
};

/// For a bowler on the right. An overstep is filmed along the crease.
Dolly sideView(bool overstep, bool fast, bool moving) {
    if (overstep) {
        const Vec3 to{10, kEyeLevel, -markers::kCreaseZ};
        if (moving && fast) return {{11, 1.3F, -10}, to, 3, 0.5F};
        return {{11, kEyeLevel, -markers::kCreaseZ}, to, 4, 2};
    }
    if (moving && fast) return {{16, 1.3F, -37}, {10, kEyeLevel, -15}, 3.2F, 0.5F};
    return {{6, kEyeLevel, 0}, {6, 5.3F, -5}, 4, 2};
}

}  // namespace

SceneObject& ReplayCamera::camera() const {
    return play_.field.cameras.replay->object();
}

void ReplayCamera::ActivateReplayCamera() {
    cutTo(play_, *play_.field.cameras.replay);
    // A draw of -2 gives -15 and a draw of 0 gives 5, so no whole draw leaves the camera still.
    turnAtTheRope_ = static_cast<float>(10 * looksRandom().range(-2, 3) + 5);
    if (play_.record.referredFrom == End::Keepers) {
        status_ = Status::StumpingLookAt;
        camera().setPosition(markers::kStumpingReplayCamera);
    } else {
        ReplayLookAtBowler();
    }
}

void ReplayCamera::ReplayLookAtBowler() {
    const BowlerKind kind = play_.matchup.currentBowlerType;
    const bool fast = kind == BowlerKind::Fast;
    const float startZ = fast ? -24.9F : kind == BowlerKind::Spin ? -12 : -16;
    status_ = Status::LookAt;
    target_ = {0, kEyeLevel, startZ};
    play_.tasks.play(tween::value(startZ, -8.88F, fast ? 3.2F : 4,
                                  [this](float z) {
                                      // This tween isn't stopped by `followTheBall`, so without
                                      // the check it would go on overwriting the ball's place in
                                      // `target_`.
                                      if (status_ == Status::LookAt) target_.z = z;
                                  })
                         .delay(fast ? 0.5F : 2.5F)
                         .ease(Ease::InOutSine));

    const bool overstep = play_.delivery.overStepBall;
    const bool left = play_.matchup.bowlerSide == StumpSide::Left;
    const bool moving = looksRandom().chance(overstep && left ? 0.25F : 0.5F);
    const Dolly dolly = sideView(overstep, fast, moving);
    // Mirrors the shot for a bowler on the left: a start at x 16 becomes -16.
    const Vec3 side{left ? -1 : 1, 1, 1};
    camera().setPosition(dolly.from * side);
    if (!moving) return;
    play_.tasks.play(tween::move(camera(), dolly.to * side, dolly.seconds).delay(dolly.delay).ease(Ease::InOutSine));
}

void ReplayCamera::followTheBall() {
    // A stumping view or a held camera stays as it is.
    if (status_ != Status::LookAt) return;
    status_ = Status::Follow;
    targetYaw_ = 0;
    // A dolly still running would fight the follow over the camera's position.
    stopTweensOf(camera());
}

void ReplayCamera::ReplayCameraMovement() {
    if (!play_.replayMode) return;
    switch (status_) {
        case Status::LookAt: camera().lookAt(target_); break;
        case Status::Follow:
            // Until the release, the chase aims at the spot where the run-up left `target_`.
            if (play_.facts.ballReleasedTime) aimAtTheBall();
            ReplaySmoothFollow();
            break;
        case Status::StumpingLookAt:
            // Once the ball is past this crease, the camera keeps its last heading.
            if (play_.ball.position().z < markers::kCreaseZ) camera().lookAt(play_.ball.position());
            break;
        case Status::Off: break;
    }
}

void ReplayCamera::aimAtTheBall() {
    if (play_.facts.ballOnboundaryLine) {
        // `target_` stays at its last place, so the camera circles that point.
        targetYaw_ += turnAtTheRope_ * clock().delta();
    } else if (play_.struck()) {
        target_ = play_.ball.position();
        targetYaw_ = yawOf(play_.ball.flight.ballAngle);
    } else {
        // Dropping x keeps the chase on the middle line while the ball is not struck.
        target_ = play_.ball.position() * Vec3{0, 1, 1};
    }
}

void ReplayCamera::ReplaySmoothFollow() const {
    const float dt = clock().delta();
    const bool catchComing = play_.record.gather && play_.record.gather->isCatch;
    // For a catch with the target 10 up, this gives 6 instead of 12.5.
    const float wantedHeight =
        catchComing ? std::min(target_.y + kFollowHeight, kHighestOverACatch) : target_.y + kFollowHeight;
    // A step of 0.02 closes 4% of the gap; the clamp keeps a long step from overshooting.
    const float height = glm::mix(camera().position().y, wantedHeight, clamp01(kHeightDamping * dt));
    const float yaw = camera().yaw() + turnBetween(camera().yaw(), targetYaw_) * clamp01(kRotationDamping * dt);

    camera().setPosition(onGround(target_) - turnAbout(kUp, yaw) * kForward * kFollowDistance + kUp * height);
    camera().lookAt(target_);
}

}  // namespace cricket::sim
