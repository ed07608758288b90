/*
 * Finds where rays meet colliders. `raycast` asks the active colliders in turn and keeps the
 * nearest hit; `intersect` takes the ray into the shape's space and picks the `meet` for that
 * shape. Distances need no converting on the way back.
 */
#include "engine/physics/Collider.h"

#include <limits>

#include "engine/scene/SceneManager.h"

namespace cricket {

namespace {

/// In a shape's own space. The direction is scaled along with it, so distances stay those of the world.
struct Ray {
    Vec3 origin;
    Vec3 direction;
};

struct Crossing {
    float in;
    float out;
};

/// Where a line enters and leaves a circle or sphere around the origin.
template <class Vec>
std::optional<Crossing> crossRound(Vec origin, Vec direction, float radius) {
    // Solves |origin + t * direction| = radius, with the factors of 2 cancelled. From (0, 0, -5)
    // along +z at radius 0.5: a = 1, halfB = -5, the discriminant is 0.25, and the crossings are
    // 4.5 and 5.5.
    const float a = glm::dot(direction, direction);
    const float halfB = glm::dot(origin, direction);
    const float discriminant = halfB * halfB - a * (glm::dot(origin, origin) - radius * radius);
    // A vertical ray has no direction in the ring wall's plane; leaving here avoids dividing by
    // zero.
    if (a == 0 || discriminant < 0) return std::nullopt;
    const float root = std::sqrt(discriminant);
    return Crossing{(-halfB - root) / a, (-halfB + root) / a};
}

std::optional<float> meet(const BoxShape& box, const Ray& ray) {
    // Starting at 0 cuts off what lies behind the origin, and gives 0 for a ray that starts
    // inside.
    Crossing inside{0, std::numeric_limits<float>::max()};
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = ray.origin[axis] - box.centre[axis];
        const float half = box.size[axis] / 2;
        // Parallel to this pair of faces: the ray is between them all along or not at all.
        if (ray.direction[axis] == 0) {
            if (std::abs(offset) > half) return std::nullopt;
            continue;
        }
        const float low = (-half - offset) / ray.direction[axis];
        const float high = (half - offset) / ray.direction[axis];
        // A negative direction swaps the two, hence the sorting. The box is hit if the three spans
        // overlap.
        inside = {std::max(inside.in, std::min(low, high)), std::min(inside.out, std::max(low, high))};
    }
    return inside.in <= inside.out ? std::optional{inside.in} : std::nullopt;
}

std::optional<float> meet(const SphereShape& sphere, const Ray& ray) {
    const auto crossing = crossRound(ray.origin, ray.direction, sphere.radius);
    if (!crossing || crossing->out < 0) return std::nullopt;
    return std::max(crossing->in, 0.F);
}

std::optional<float> meet(const RingWallShape& wall, const Ray& ray) {
    const auto crossing =
        crossRound(Vec2{ray.origin.x, ray.origin.z}, Vec2{ray.direction.x, ray.direction.z}, wall.radius);
    if (!crossing || crossing->out < 0) return std::nullopt;
    // Only the way out counts, so a ray from outside passes through the near side and meets the
    // far one.
    const float height = ray.origin.y + ray.direction.y * crossing->out;
    return height >= 0 && height <= wall.height ? std::optional{crossing->out} : std::nullopt;
}

}  // namespace

std::optional<float> Collider::intersect(Vec3 origin, Vec3 unitDirection) const {
    const Transform space = object().world();
    // A flattened space can't be undone.
    if (space.scale.x * space.scale.y * space.scale.z == 0) return std::nullopt;
    // A direction must not be shifted by the object's position. It is not made unit length again,
    // as that would turn distances into those of the shape.
    const Transform unmoved{.rotation = space.rotation, .scale = space.scale};
    const Ray ray{space.unapply(origin), unmoved.unapply(unitDirection)};
    return std::visit([&](const auto& shape) { return meet(shape, ray); }, shape_);
}

std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask ignored) {
    const Vec3 unit = directionOf(direction);
    std::optional<RayHit> nearest;
    for (Collider* collider : scenes().findAll<Collider>()) {
        if ((layerBit(collider->object().layer()) & ignored) != 0) continue;
        const auto distance = collider->intersect(origin, unit);
        // On a tie the collider created first stays.
        if (!distance || *distance > maxDistance || (nearest && *distance >= nearest->distance)) continue;
        nearest = RayHit{collider, origin + unit * *distance, *distance};
    }
    return nearest;
}

}  // namespace cricket
