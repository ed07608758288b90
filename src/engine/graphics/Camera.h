#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace cricket {

enum class CameraEffect { None, Infrared };

/// Looks along its object's +z. Active cameras draw in order of depth, each in its viewport, under the interface.
/// With none active, the last view stays on the screen.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// When set there is no perspective, and this is half the height seen, in metres.
    std::optional<float> orthographicSize;
    float nearPlane = 0.3F;
    float farPlane = 600;
    int depth = 0;
    /// In fractions of the screen.
    Rect viewport{{0, 0}, {1, 1}};
    LayerMask visibleLayers = kAllLayers;
    /// None draws over the picture of the cameras before it.
    std::optional<Color> background = rgb(0x9CC8EE);
    CameraEffect effect = CameraEffect::None;

    /// For GL's clip space; `aspect` is the viewport's width over its height.
    Mat4 projection(float aspect) const;
    /// Ignores the object's scale, so that a camera on a mirrored parent shows an unmirrored picture.
    Mat4 view() const;
    /// In screen pixels; none for a point behind the camera.
    std::optional<Vec2> toScreen(Vec3 worldPoint) const;
};

}  // namespace cricket
