#pragma once

#include "data/GameController.h"
#include "engine/scene/SceneObject.h"

/// What the cameras that move by themselves have in common.
namespace cricket::cameras {

/// The height of a camera that stands in the field.
constexpr float kHoistHeight = 4;

/// In camera type 0 the main camera goes after the ball. In type 1 the picture cuts from camera to camera.
inline bool mainCameraFollows() {
    return GameController::setup.cameraType == 0;
}

/// One step of a turn that closes `damping` times what is left of it in a second.
inline void turnSmoothly(SceneObject& camera, Vec3 target, float damping) {
    const Quat wanted = lookRotation(directionOf(target - camera.position()));
    camera.setRotation(slerp(camera.rotation(), wanted, clock().delta() * damping));
}

/// A place for a camera in the field, `metres` from a point along a heading.
inline Vec3 hoistedFrom(Vec3 point, float heading, float metres) {
    return {point.x + metres * cosDeg(heading), kHoistHeight, point.z + metres * sinDeg(heading)};
}

/// Eases from 0 to 1 with no jolt at either end.
inline float SmootherStep(float progress) {
    const float t = clamp01(progress);
    return t * t * t * (t * (6 * t - 15) + 10);
}

}  // namespace cricket::cameras
