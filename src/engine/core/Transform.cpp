/*
 * Joins and inverts transforms without going through matrices. A parent's negative scale mirrors
 * its child's turn, so operator* and localRotationOf both use one helper. Applied twice it cancels
 * out, which makes localRotationOf the exact reverse of the rotation in operator*.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace cricket {

namespace {

/// The same turn, seen in the mirrors that a scale's negative axes make.
Quat reflected(Quat rotation, Vec3 scale) {
    const auto side = [](float axis) { return axis < 0 ? -1.F : 1.F; };
    const Vec3 sign{side(scale.x), side(scale.y), side(scale.z)};
    // With a scale of (-1, 1, 1) the x part stays while y and z flip, so 30 degrees about y
    // becomes -30.
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

}  // namespace

Vec3 Transform::unapply(Vec3 point) const {
    const Vec3 turned = glm::conjugate(rotation) * (point - position);
    // An axis scaled to 0 has lost its coordinate, so it gives 0 instead of a division by zero.
    const auto unscaled = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {unscaled(turned.x, scale.x), unscaled(turned.y, scale.y), unscaled(turned.z, scale.z)};
}

Transform Transform::operator*(const Transform& child) const {
    return {apply(child.position), rotation * reflected(child.rotation, scale), scale * child.scale};
}

Quat Transform::localRotationOf(Quat outer) const {
    return reflected(glm::conjugate(rotation) * outer, scale);
}

Mat4 Transform::matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace cricket
