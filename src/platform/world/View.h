#pragma once

#include <array>
#include <optional>

#include <glm/mat4x4.hpp>

#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"

namespace cricket::platform {

struct Sphere {
    Vec3 centre{0};
    float radius = 0;
};

/// What a camera sees in one frame. It outlasts the camera, so that a view can stay when none is on.
struct View {
    View(const Camera& camera, Vec2 screenSize);

    bool sees(const Sphere& sphere) const;
    bool showsLayerOf(const Component& component) const { return layers & layerBit(component.object().layer()); }
    /// How much of the view's height a metre at this point takes up.
    float heightPerMetre(Vec3 point) const;
    /// Whether it hides whatever was drawn before it.
    bool fillsScreen(Vec2 screenSize) const;

    /// In whole pixels.
    Rect viewport;
    Mat4 projection;
    Mat4 worldToClip;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    bool orthographic;
    LayerMask layers;
    std::optional<Color> background;
    CameraEffect effect;
    /// Facing inward.
    std::array<Vec4, 6> planes;
};

}  // namespace cricket::platform
