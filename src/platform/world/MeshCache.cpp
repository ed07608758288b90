/*
 * Keeps one uploaded copy of each mesh, together with a sphere around it for its bounds. `get`
 * uploads at the first request, and `endFrame` removes the meshes that nothing else holds.
 */
#include "platform/world/MeshCache.h"

namespace cricket::platform {
namespace {

Sphere boundsOf(const Mesh& mesh) {
    if (mesh.vertices.empty()) return {};
    Vec3 low = mesh.vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // This is the middle of the bounding box, so the sphere holds every vertex but need not be the
    // smallest that does.
    Sphere bounds{(low + high) / 2.F};
    for (const Vertex& vertex : mesh.vertices) {
        bounds.radius = std::max(bounds.radius, glm::distance(vertex.position, bounds.centre));
    }
    return bounds;
}

}  // namespace

GpuMesh::GpuMesh()
    : geometry(sizeof(Vertex), {{offsetof(Vertex, position), 3},
                                {offsetof(Vertex, normal), 3},
                                {offsetof(Vertex, uv), 2},
                                {offsetof(Vertex, color), 4},
                                {offsetof(Vertex, skin.bones), 2, GL_UNSIGNED_BYTE},
                                {offsetof(Vertex, skin.secondWeight), 1}}) {}

void GpuMesh::upload(const Mesh& mesh, GLenum usage) {
    geometry.upload(std::as_bytes(std::span(mesh.vertices)), mesh.indices, usage);
    bounds = boundsOf(mesh);
}

const GpuMesh& MeshCache::get(const MeshSource& source) {
    const auto [known, isNew] = meshes_.try_emplace(source);
    // An empty source gets a mesh to which nothing is uploaded.
    if (isNew && source) known->second.upload(source->get(), GL_STATIC_DRAW);
    return known->second;
}

void MeshCache::endFrame() {
    // A count of 1 means that only the cache's own key still holds the source.
    std::erase_if(meshes_, [](const auto& entry) { return entry.first.use_count() == 1; });
}

}  // namespace cricket::platform
