#pragma once

#include <unordered_map>

#include "engine/graphics/Mesh.h"
#include "platform/gl/Geometry.h"
#include "platform/world/View.h"

namespace cricket::platform {

/// A mesh on the graphics card.
struct GpuMesh {
    GpuMesh();
    void upload(const Mesh& mesh, GLenum usage);

    Geometry geometry;
    Sphere bounds;
};

/// Builds and uploads each mesh once. References last until `endFrame`.
class MeshCache {
public:
    const GpuMesh& get(const MeshSource& source);
    /// Lets go of the meshes that the game has dropped.
    void endFrame();

private:
    std::unordered_map<MeshSource, GpuMesh> meshes_;
};

}  // namespace cricket::platform
