#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace cricket {

using Mat4 = glm::mat4;

/// Scales, then rotates, then moves. A negative scale mirrors. There is no shear: an uneven scale stays on the
/// child's own axes.
struct Transform {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Vec3 apply(Vec3 localPoint) const { return position + rotation * (scale * localPoint); }
    Vec3 unapply(Vec3 point) const;
    /// Where a child of this transform ends up.
    Transform operator*(const Transform& child) const;
    /// The local rotation that gives a child this rotation outside.
    Quat localRotationOf(Quat outer) const;
    bool mirrored() const { return scale.x * scale.y * scale.z < 0; }
    Mat4 matrix() const;
};

}  // namespace cricket
