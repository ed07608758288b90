#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Lazy.h"
#include "engine/core/Math.h"

namespace cricket {

/// Which two bones move a vertex, and how much the second has to say.
struct Skin {
    std::array<std::uint8_t, 2> bones{};
    float secondWeight = 0;
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal = kUp;
    /// (0, 0) is a texture's top left corner.
    Vec2 uv{0};
    Color color;
    Skin skin;
};

/// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to: from there it runs clockwise.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Renderers keep their own copy for as long as the source is shared by someone.
using MeshSource = std::shared_ptr<const Lazy<Mesh>>;

inline MeshSource lazyMesh(std::function<Mesh()> build) {
    return std::make_shared<const Lazy<Mesh>>(std::move(build));
}

}  // namespace cricket
