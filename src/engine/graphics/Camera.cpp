/*
 * Builds the view and projection matrices, and sends world points through the same two to find
 * their pixels.
 */
#include "engine/graphics/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/Device.h"

namespace cricket {

Mat4 Camera::projection(float aspect) const {
    if (!orthographicSize) return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearPlane, farPlane);
    const Vec2 half{*orthographicSize * aspect, *orthographicSize};
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Mat4 Camera::view() const {
    const Transform eye = object().world();
    return glm::affineInverse(Transform{eye.position, eye.rotation}.matrix());
}

std::optional<Vec2> Camera::toScreen(Vec3 worldPoint) const {
    const Vec2 screen = device().screenSize();
    const Vec2 size = viewport.size() * screen;
    const Vec4 seen = view() * Vec4{worldPoint, 1};
    // With perspective, clip.w equals this depth, so the test must come before the division below.
    if (seen.z <= 0) return std::nullopt;
    const Vec4 clip = projection(size.x / size.y) * seen;
    // Clip coordinates run from -1 to 1: in a full view 1000 pixels wide, 0.5 lands at 500 + 250 =
    // 750.
    return viewport.centre() * screen + Vec2{clip} / clip.w * size * 0.5F;
}

}  // namespace cricket
