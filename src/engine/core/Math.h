#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed with y up, in metres. Angles are degrees: yaw 0 faces +z, yaw 90 faces +x and a positive
// pitch looks down. On the screen and on a canvas, y grows upward.
namespace cricket {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float sinDeg(float degrees) {
    return std::sin(degrees * kDegToRad);
}
inline float cosDeg(float degrees) {
    return std::cos(degrees * kDegToRad);
}
inline float atan2Deg(float y, float x) {
    return std::atan2(y, x) * kRadToDeg;
}
inline float clamp01(float value) {
    return std::clamp(value, 0.F, 1.F);
}

/// The same direction within [0, 360).
float wrapDegrees(float degrees);
/// The shortest turn from one direction to another, within (-180, 180].
float turnBetween(float fromDegrees, float toDegrees);
/// How far `value` has come from `from` to `to`, within [0, 1].
float progressBetween(float from, float to, float value);
float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
/// Distance on the ground, heights ignored.
float groundDistance(Vec3 a, Vec3 b);
/// A unit vector, or `fallback` where `vector` is too short to have a direction.
Vec3 directionOf(Vec3 vector, Vec3 fallback = kForward);

Quat turnAbout(Vec3 unitAxis, float degrees);
/// From (pitch, yaw, roll), applied as roll, then pitch, then yaw.
Quat fromEuler(Vec3 degrees);
/// (pitch, yaw, roll), each within [0, 360).
Vec3 toEuler(Quat rotation);
/// Turns +z to `forward`, with +y as near to `up` as it can be.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
/// Along the shortest arc; `t` is held to [0, 1].
Quat slerp(Quat from, Quat to, float t);

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5F; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

}  // namespace cricket
