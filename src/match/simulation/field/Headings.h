#pragma once

#include <algorithm>
#include <cmath>

#include "data/MatchTerms.h"
#include "engine/core/Math.h"

/// A heading is a direction on the ground, in degrees from +x toward +z: 90 runs to the keeper, 180 to a
/// right-hander's point and 270 back past the bowler.
namespace cricket::sim {

inline Vec3 along(float heading) {
    return {cosDeg(heading), 0, sinDeg(heading)};
}

/// Within [0, 360).
inline float headingBetween(Vec3 from, Vec3 to) {
    return wrapDegrees(atan2Deg(to.z - from.z, to.x - from.x));
}

/// How far x changes for each metre gained along z on `heading`. A ball running square to the pitch never reaches
/// the next line, so the answer is bounded where it would be infinite: beyond about three degrees of square it is
/// taken as having that much slant.
inline float xPerMetreAlongZ(float heading) {
    constexpr float kLeastSlant = 0.05F;
    const float slant = sinDeg(heading);
    return cosDeg(heading) / std::copysign(std::max(std::abs(slant), kLeastSlant), slant);
}

/// The yaw of something that faces along `heading`.
inline float yawOf(float heading) {
    return wrapDegrees(90 - heading);
}

inline Vec3 onGround(Vec3 point) {
    return {point.x, 0, point.z};
}

/// The -x half of the ground, with both ends of the pitch's line.
inline bool isOnTheOffSideHalf(float heading) {
    return heading >= 90 && heading <= 270;
}

/// A left-hander is a right-hander with x negated.
constexpr float mirrorSign(Hand hand) {
    return hand == Hand::Right ? 1.F : -1.F;
}

inline Vec3 placeFor(Hand hand, Vec3 rightHanders) {
    return {rightHanders.x * mirrorSign(hand), rightHanders.y, rightHanders.z};
}

/// Turns a right-hander's heading into this batsman's, or back again.
inline float headingFor(Hand hand, float heading) {
    return wrapDegrees(hand == Hand::Right ? heading : 180 - heading);
}

}  // namespace cricket::sim
