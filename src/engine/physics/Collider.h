#pragma once

#include <optional>
#include <variant>

#include "engine/scene/SceneObject.h"

namespace cricket {

// Shapes are in their object's space, and scale and mirror with it.
struct BoxShape {
    Vec3 size{1};
    Vec3 centre{0};
};
struct SphereShape {
    float radius = 0.5F;
};
/// An upright circular wall standing on the object's origin, met from the inside.
struct RingWallShape {
    float radius = 1;
    float height = 1;
};

/// Something that rays can hit, while it is active.
class Collider : public Component {
public:
    using Shape = std::variant<BoxShape, SphereShape, RingWallShape>;

    explicit Collider(Shape shape) : shape_(shape) {}

    const Shape& shape() const { return shape_; }
    /// How far along the ray it is met. A ray that starts inside a box or sphere meets it at 0.
    std::optional<float> intersect(Vec3 origin, Vec3 unitDirection) const;

private:
    Shape shape_;
};

struct RayHit {
    Collider* collider;
    Vec3 point;
    float distance;
};

/// The nearest active collider within `maxDistance` whose object is on none of the `ignored` layers.
std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask ignored = 0);

}  // namespace cricket
