#pragma once

#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "platform/world/MeshCache.h"

namespace cricket::platform {

/// A mesh as one view finds it.
struct Sighting {
    const MeshRenderer* renderer;
    /// At the level of detail that suits the view.
    const GpuMesh* mesh;
    Transform placement;
    Sphere bounds;
    /// As a fraction of the view's height.
    float screenHeight;
    /// False when at most its shadow is.
    bool inView;
    bool inShadowMap = false;
};

/// The active meshes that show in a view, or whose shadows may, in the order in which to draw them.
std::vector<Sighting> sightMeshes(const View& view, float detail, MeshCache& meshes);

/// The mesh for a picture in which the renderer is this many pixels high: the coarsest, if none is meant
/// for one so small.
const MeshSource& meshForPixels(const MeshRenderer& renderer, float pixels);

/// The stages of drawing a view. The sky comes after the solid things, so that it fills only the pixels they leave.
enum class Stage { Solid, Sky, Decal, SeeThrough };

Stage stageOf(const Material& material);

inline bool isBlended(const Material& material) {
    return material.blend == Blend::Alpha || material.blend == Blend::Additive;
}

}  // namespace cricket::platform
