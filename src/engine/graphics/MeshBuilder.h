#pragma once

#include <functional>
#include <span>

#include "engine/core/Transform.h"
#include "engine/graphics/Mesh.h"

namespace cricket {

/// Makes a mesh from simple solids. Whatever is added takes the builder's present placement, colour, skin and part
/// of the texture.
class MeshBuilder {
public:
    Transform placement;
    Color color;
    Skin skin;
    Rect uvArea{{0, 0}, {1, 1}};

    /// A vertex's colour is multiplied by the builder's; its skin is its own.
    std::uint32_t vertex(Vertex vertex);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    /// Flat, with its corners as seen from the front.
    void quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft);
    void box(Vec3 centre, Vec3 size);
    /// Facing up, mapped as seen from above with +z at the top.
    void disc(Vec3 centre, float radius, int sides);
    void ellipsoid(Vec3 centre, Vec3 radii, int sides, int rings);
    /// Open at both ends.
    void tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides);
    /// Turns a profile of (radius, height) points about the y axis. Listed from the bottom up, it faces outward.
    void lathe(std::span<const Vec2> profile, int sides);

    /// A smooth sheet of (columns + 1) x (rows + 1) points, whose normals are worked out here. Seen from the front,
    /// columns run to the right and rows run down. Where its first and last columns meet it has no seam.
    void sheet(int columns, int rows, const std::function<Vertex(int column, int row)>& point);

    Mesh take() { return std::move(mesh_); }

private:
    Mesh mesh_;
};

}  // namespace cricket
