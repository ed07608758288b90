/*
 * Turns simple solids into vertices and triangles. Curved shapes describe themselves as a function
 * from column and row to a point and leave the rest to sheet, which samples it, works out smooth
 * normals from neighbouring points and joins them up. Flat shapes add their corners with a ready
 * normal. Everything passes through vertex and triangle, which apply the placement, so the shape
 * code can work in local coordinates and ignore mirroring.
 */
#include "engine/graphics/MeshBuilder.h"

namespace cricket {

namespace {

float fractionOf(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// Goes round the y axis so that, from outside, it runs to the right.
Vec3 around(int side, int sides) {
    // The remainder brings the last side back to angle 0, so it matches the first exactly; the
    // sine of 360 degrees isn't quite 0 in floats.
    const float degrees = 360 * fractionOf(side % sides, sides);
    return {cosDeg(degrees), 0, sinDeg(degrees)};
}

/// A grid of points, row by row.
struct Grid {
    int columns;
    int rows;
    std::vector<Vertex> points;

    Vec3 at(int column, int row) const { return points[row * (columns + 1) + column].position; }

    Vec3 across(int column, int row) const {
        // In a closed row the last point repeats the first, so the neighbours skip over the copy:
        // with 8 columns, both column 0 and column 8 use 7 and 1, and the seam gets one normal. At
        // the edge of an open row a point stands in for its own missing neighbour.
        const bool closed = glm::distance(at(0, row), at(columns, row)) < 1e-5F;
        const int before = column > 0 ? column - 1 : closed ? columns - 1 : 0;
        const int after = column < columns ? column + 1 : closed ? 1 : columns;
        // Zero tells normal() that the row is pinched to a point.
        return directionOf(at(after, row) - at(before, row), Vec3{0});
    }

    Vec3 normal(int column, int row) const {
        const int above = std::max(row - 1, 0);
        const int below = std::min(row + 1, rows);
        Vec3 rightward = across(column, row);
        // A row that is pinched to a point takes its bearing from the next one.
        if (rightward == Vec3{0}) rightward = across(column, row == 0 ? below : above);
        // Right cross down points to the front, the same rule that triangles follow.
        return directionOf(glm::cross(rightward, directionOf(at(column, below) - at(column, above))), kUp);
    }
};

}  // namespace

std::uint32_t MeshBuilder::vertex(Vertex vertex) {
    vertex.position = placement.apply(vertex.position);
    // Dividing by the scale keeps the normal square to a stretched surface: under a scale of (2,
    // 1, 1), (1, 1, 0) leans to (0.5, 1, 0) before it gets unit length.
    vertex.normal = directionOf(placement.rotation * (vertex.normal / placement.scale), kUp);
    vertex.uv = uvArea.min + vertex.uv * uvArea.size();
    vertex.color = vertex.color * color;
    mesh_.vertices.push_back(vertex);
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto place = [this](std::uint32_t index) { return mesh_.vertices[index].position; };
    // Where a row is pinched, half of each cell has no area and is dropped here. The comparison is
    // exact, so pinched points must be equal to the last bit.
    if (place(a) == place(b) || place(b) == place(c) || place(c) == place(a)) return;
    // A mirror reverses the winding, and the swap turns the front outward again.
    if (placement.mirrored()) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft) {
    // The diagonals still give a normal when two neighbouring corners coincide, where an edge
    // would have no direction.
    const Vec3 normal = directionOf(glm::cross(directionOf(bottomRight - topLeft), directionOf(bottomLeft - topRight)));
    const auto corner = [&](Vec3 position, Vec2 uv) { return vertex({position, normal, uv, kWhite, skin}); };
    const std::array corners{corner(topLeft, {0, 0}), corner(topRight, {1, 0}), corner(bottomRight, {1, 1}),
                             corner(bottomLeft, {0, 1})};
    triangle(corners[0], corners[1], corners[2]);
    triangle(corners[0], corners[2], corners[3]);
}

void MeshBuilder::box(Vec3 centre, Vec3 size) {
    const Vec3 half = size * 0.5F;
    for (const Vec3 outward : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // The top and bottom faces need another direction, since up crossed with up is zero.
        const Vec3 top = outward.y == 0 ? kUp : kForward;
        const Vec3 side = glm::cross(outward, top);
        const auto corner = [&](float x, float y) { return centre + (outward + side * x + top * y) * half; };
        quad(corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1));
    }
}

void MeshBuilder::disc(Vec3 centre, float radius, int sides) {
    const auto point = [&](Vec3 offset) {
        return vertex({centre + offset * radius, kUp, {0.5F + offset.x / 2, 0.5F - offset.z / 2}, kWhite, skin});
    };
    const std::uint32_t middle = point(Vec3{0});
    for (int side = 0; side < sides; ++side) point(around(side, sides));
    // The next rim point goes before the present one to make the front face up, and the remainder
    // joins the last to the first.
    for (int side = 0; side < sides; ++side) triangle(middle, middle + 1 + (side + 1) % sides, middle + 1 + side);
}

void MeshBuilder::ellipsoid(Vec3 centre, Vec3 radii, int sides, int rings) {
    sheet(sides, rings, [&](int side, int ring) {
        const float fromTop = 180 * fractionOf(ring, rings);
        // The sine of 180 degrees isn't quite 0 in floats, so both poles are set to 0 to make
        // their points coincide.
        const float girth = ring % rings == 0 ? 0 : sinDeg(fromTop);
        return Vertex{.position = centre + (around(side, sides) * girth + kUp * cosDeg(fromTop)) * radii,
                      .uv = {fractionOf(side, sides), fractionOf(ring, rings)},
                      .skin = skin};
    });
}

void MeshBuilder::tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    // The quarter turn takes +y to +z, which lookRotation then takes to the axis, so the circle
    // lies square to it.
    const Quat upToAxis = lookRotation(to - from) * turnAbout(kRight, 90);
    sheet(sides, 1, [&](int side, int row) {
        const Vec3 outward = upToAxis * around(side, sides);
        return Vertex{.position = row == 0 ? to + outward * toRadius : from + outward * fromRadius,
                      .uv = {fractionOf(side, sides), row},
                      .skin = skin};
    });
}

void MeshBuilder::lathe(std::span<const Vec2> profile, int sides) {
    const int rows = static_cast<int>(profile.size()) - 1;
    sheet(sides, rows, [&](int side, int row) {
        // The profile runs from the bottom up but rows run down, so it is read backwards.
        const Vec2 point = profile[rows - row];
        return Vertex{.position = around(side, sides) * point.x + kUp * point.y,
                      .uv = {fractionOf(side, sides), fractionOf(row, rows)},
                      .skin = skin};
    });
}

void MeshBuilder::sheet(int columns, int rows, const std::function<Vertex(int column, int row)>& point) {
    // All points are gathered first because a normal needs the rows above and below. They stay
    // unplaced until vertex() places position and normal together.
    Grid grid{columns, rows, {}};
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) grid.points.push_back(point(column, row));
    }

    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int i = 0; Vertex each : grid.points) {
        each.normal = grid.normal(i % (columns + 1), i / (columns + 1));
        vertex(each);
        ++i;
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 3 columns a row holds 4 points, so the cell at column 1, row 2 starts at first
            // + 9, with first + 13 below it.
            const std::uint32_t topLeft = first + row * (columns + 1) + column;
            const std::uint32_t bottomLeft = topLeft + columns + 1;
            triangle(topLeft, topLeft + 1, bottomLeft + 1);
            triangle(topLeft, bottomLeft + 1, bottomLeft);
        }
    }
}

}  // namespace cricket
