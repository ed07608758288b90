/*
 * Turns one pivot to carry either of two cameras round, on unscaled time so that a slowed or
 * stopped game clock doesn't hold it. Both ways of turning begin with PauseTween(), so one camera
 * at most is on. The arcade sweep keeps itself going: sweepOut() and RotateBack() each start the
 * other on completion, and tween_ holds whichever leg is running.
 */
#include "match/interface/cameras/StandbyCam.h"

#include "engine/graphics/Camera.h"
#include "engine/time/Tween.h"

namespace cricket {
namespace {

constexpr float kLapSeconds = 380;
constexpr float kSweepSeconds = 60;
constexpr float kSweepEndYaw = 368;
constexpr float kSweepStartYaw = -8;
constexpr float kNearlyRoundYaw = 355;

}  // namespace

void StandbyCam::RotateStandbyCam() {
    PauseTween();
    rig_.standbyCam.setEnabled(true);
    rig_.standbyCamPivot.setYaw(0);
    // 360 degrees in 380 seconds is a little under one degree a second; Yoyo then runs the same
    // circle backwards.
    tween_ = play(tween::spin(rig_.standbyCamPivot, {0, 0, 0}, {0, 360, 0}, kLapSeconds)
                      .ease(Ease::Linear)
                      .loops(kForever, LoopMode::Yoyo)
                      .unscaled());
}

void StandbyCam::RotateStandbyCamArcadeMode() {
    PauseTween();
    rig_.standByCamArcadeMode.setEnabled(true);
    sweepOut();
}

void StandbyCam::PauseTween() {
    tween_.stop();
    rig_.standbyCam.setEnabled(false);
    rig_.standByCamArcadeMode.setEnabled(false);
}

void StandbyCam::sweepOut() {
    const float yaw = rig_.standbyCamPivot.yaw();
    // The pivot's yaw isn't reset first, so the sweep sets out from wherever it was left. From 360
    // only 8 degrees remain to 368, and such a short leg gets 30 seconds instead of 60.
    turn(yaw, kSweepEndYaw, yaw > kNearlyRoundYaw ? kSweepSeconds / 2 : kSweepSeconds, [this] { RotateBack(); });
}

void StandbyCam::RotateBack() {
    turn(rig_.standbyCamPivot.yaw(), kSweepStartYaw, kSweepSeconds, [this] { sweepOut(); });
}

void StandbyCam::turn(float fromYaw, float toYaw, float duration, Action then) {
    tween_ = play(tween::spin(rig_.standbyCamPivot, {0, fromYaw, 0}, {0, toYaw, 0}, duration)
                      .ease(Ease::InOutSine)
                      .unscaled()
                      .onComplete(std::move(then)));
}

}  // namespace cricket
