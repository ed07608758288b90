#pragma once

#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"

namespace cricket {

class Animator;

enum class Shading {
    /// By the sun and the sky.
    Lit,
    Unlit,
    /// Unlit, free of haze, and drawn behind everything as if infinitely far away.
    Sky,
};

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// The colour drawn is vertex colour x `color` x `texture` x twice `detail`.
struct Material {
    Color color;
    TextureRef texture;
    /// Mid-grey leaves the colour alone. Tiled over the world's x and z, once every `detailMetres`.
    TextureRef detail;
    float detailMetres = 1;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    /// Strength of the sun's highlight, 0 to 1.
    float gloss = 0;
    /// A lamp on the camera for the side that the sun misses, as a share of the sun's strength.
    float fillLight = 0;
    bool doubleSided = false;
    bool receivesShadows = false;
    /// Lies flat on another surface: drawn after the solid things and pulled toward the camera, the higher layers on
    /// top. 0 for everything else.
    int decalLayer = 0;
};

struct LevelOfDetail {
    MeshSource mesh;
    /// Used from this height on the screen upward, as a fraction of the view's height at full quality.
    float fromScreenHeight = 0;
};

/// Draws a mesh where its object is. Disable it to hide the mesh alone.
class MeshRenderer : public Component {
public:
    MeshRenderer(MeshSource mesh, Material material) : levels{{std::move(mesh)}}, material(std::move(material)) {}
    MeshRenderer(std::vector<LevelOfDetail> levels, Material material)
        : levels(std::move(levels)), material(std::move(material)) {}

    /// Finest first. Below the last one's height nothing is drawn.
    std::vector<LevelOfDetail> levels;
    Material material;

    /// Skins the mesh; it must then be on the animator's object, or a child of it that hasn't been moved.
    Handle<Animator> skinnedBy;
    /// A skinned mesh is culled, and its blob shadow placed, by a sphere around this bone.
    int boundsBone = 0;
    float boundsRadius = 1.4F;

    /// Into the shadow map, on the quality levels that have one.
    bool castsShadow = false;
    /// Radius in metres of the soft spot on the ground (y = 0) that stands in for a shadow; 0 for none. A mesh that
    /// isn't cast into a shadow map has it on every level.
    float blobShadowRadius = 0;
    /// Enlarged where needed to stay this many pixels wide in a view 720 high.
    float minPixels = 0;
};

}  // namespace cricket
