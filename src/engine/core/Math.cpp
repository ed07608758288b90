/*
 * Small helpers for angles, distances and rotations, all stateless and in degrees. Much of the
 * code is about edge cases: an empty range, a vector too short to normalise, an angle that rounds
 * onto the wrap. fromEuler and toEuler share one order of axes, so a change to one needs the same
 * change in the other.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace cricket {

namespace {
constexpr float kTiny = 1e-6F;
}

float wrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // For -1e-9 the sum rounds to exactly 360, which is outside the range, so it becomes 0. So
    // does NaN, which fails both comparisons.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

float turnBetween(float fromDegrees, float toDegrees) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = wrapDegrees(toDegrees - fromDegrees);
    return turn > 180 ? turn - 360 : turn;
}

float progressBetween(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + directionOf(to - from, Vec3{0}) * maxStep;
}

float groundDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2{a.x - b.x, a.z - b.z});
}

Vec3 directionOf(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : fallback;
}

Quat turnAbout(Vec3 unitAxis, float degrees) {
    return glm::angleAxis(degrees * kDegToRad, unitAxis);
}

Quat fromEuler(Vec3 degrees) {
    return turnAbout(kUp, degrees.y) * turnAbout(kRight, degrees.x) * turnAbout(kForward, degrees.z);
}

Vec3 toEuler(Quat rotation) {
    // The columns are the turned x, y and z axes. Yaw and pitch come from where +z points, and
    // roll from the heights of the other two, whose common factor, the cosine of the pitch,
    // cancels out.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = glm::length(Vec2{forward.x, forward.z});
    const float pitch = atan2Deg(-forward.y, level);
    // Straight up or down, yaw and roll are the same turn: call it all yaw.
    const bool vertical = level < 1e-4F;
    const float yaw = vertical ? atan2Deg(-axes[0].z, axes[0].x) : atan2Deg(forward.x, forward.z);
    const float roll = vertical ? 0 : atan2Deg(axes[0].y, axes[1].y);
    // Rounding must not turn an angle of 0 into 359.9999.
    const auto tidy = [](float degrees) { return wrapDegrees(std::round(degrees * 1e4F) / 1e4F); };
    return {tidy(pitch), tidy(yaw), tidy(roll)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = directionOf(forward);
    // Looking along `up` leaves no sideways direction, so world up supplies one, and +x when that
    // is parallel too.
    const Vec3 anySide = directionOf(glm::cross(kUp, z), kRight);
    const Vec3 x = directionOf(glm::cross(up, z), anySide);
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

}  // namespace cricket
