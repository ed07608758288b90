/*
 * Turns the scene's mesh renderers into a sorted list of what one view has to draw. A renderer
 * goes through layer, bounds, visibility and size in turn, and drops out at the first test it
 * fails. One that is itself out of view stays on the list if its shadow may fall inside, with
 * `inView` false. The list is then sorted by stage and, within a stage, by a key that suits it.
 */
#include "platform/world/Sighting.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneManager.h"

namespace cricket::platform {
namespace {

constexpr float kReferenceViewPixels = 720;
/// A standing player's shadow reaches about this many of his bounding radii from him.
constexpr float kShadowReach = 2;

// A skinned mesh is centred on its bone, since animation can carry it away from where it rests.
// The largest axis sets the growth, so that a scale of (1, 3, 1) doesn't push the mesh out of its
// sphere.
Sphere boundsInWorld(const MeshRenderer& renderer, const Transform& placement, Sphere atRest) {
    const Vec3 scale = glm::abs(placement.scale);
    const float growth = std::max({scale.x, scale.y, scale.z});
    if (renderer.skinnedBy) {
        return {renderer.skinnedBy->bonePosition(renderer.boundsBone), renderer.boundsRadius * growth};
    }
    return {placement.apply(atRest.centre), atRest.radius * growth};
}

// Enlarges what would look too small: with `minPixels` 6 and a height of 2 pixels, placement,
// radius and height grow threefold. They must grow together, since culling and the choice of level
// read the new values.
void keepVisible(Sighting& sighting) {
    const float pixels = sighting.screenHeight * kReferenceViewPixels;
    if (pixels <= 0 || pixels >= sighting.renderer->minPixels) return;
    const float growth = sighting.renderer->minPixels / pixels;
    sighting.placement.scale *= growth;
    sighting.bounds.radius *= growth;
    sighting.screenHeight *= growth;
}

bool shadowMayShow(const Sighting& sighting, const View& view) {
    const MeshRenderer& renderer = *sighting.renderer;
    const auto [centre, radius] = sighting.bounds;
    return (renderer.castsShadow || renderer.blobShadowRadius > 0) &&
           view.sees({{centre.x, 0, centre.z}, kShadowReach * std::max(radius, renderer.blobShadowRadius)});
}

std::optional<Sighting> sight(const MeshRenderer& renderer, const View& view, float detail, MeshCache& meshes) {
    Sighting sighting{&renderer, &meshes.get(renderer.levels.front().mesh), renderer.object().world()};
    if (renderer.material.shading == Shading::Sky) {
        sighting.inView = true;
        return view.orthographic ? std::nullopt : std::optional{sighting};
    }

    sighting.bounds = boundsInWorld(renderer, sighting.placement, sighting.mesh->bounds);
    sighting.screenHeight = 2 * sighting.bounds.radius * view.heightPerMetre(sighting.bounds.centre);
    keepVisible(sighting);
    sighting.inView = view.sees(sighting.bounds);
    if (!sighting.inView && !shadowMayShow(sighting, view)) return {};

    // A `detail` of 0.5 makes a mesh count as half its height, so it turns coarser, and drops out,
    // at twice the apparent size.
    const float height = sighting.screenHeight * detail;
    if (height < renderer.levels.back().fromScreenHeight) return {};
    sighting.mesh = &meshes.get(meshForPixels(renderer, height * kReferenceViewPixels));
    return sighting;
}

std::pair<Stage, float> drawingOrder(const Sighting& sighting, const View& view) {
    const Material& material = sighting.renderer->material;
    const float distance = glm::distance(sighting.bounds.centre, view.eye);
    switch (const Stage stage = stageOf(material)) {
        // By the far side, so that the ground is shaded last, and only where nothing stands on it.
        case Stage::Solid: return {stage, distance + sighting.bounds.radius};
        // False sorts before true, so an opaque sky goes under a blended one.
        case Stage::Sky: return {stage, isBlended(material)};
        case Stage::Decal: return {stage, material.decalLayer};
        // Farthest first, so that nearer see-through surfaces blend over those behind.
        default: return {stage, -distance};
    }
}

}  // namespace

// Levels must run from fine to coarse, as the first whose threshold is met wins.
const MeshSource& meshForPixels(const MeshRenderer& renderer, float pixels) {
    for (const LevelOfDetail& level : renderer.levels) {
        if (pixels >= level.fromScreenHeight * kReferenceViewPixels) return level.mesh;
    }
    return renderer.levels.back().mesh;
}

Stage stageOf(const Material& material) {
    if (material.shading == Shading::Sky) return Stage::Sky;
    if (material.decalLayer > 0) return Stage::Decal;
    return isBlended(material) ? Stage::SeeThrough : Stage::Solid;
}

std::vector<Sighting> sightMeshes(const View& view, float detail, MeshCache& meshes) {
    std::vector<Sighting> sightings;
    for (const MeshRenderer* renderer : scenes().findAll<MeshRenderer>()) {
        if (renderer->levels.empty() || !view.showsLayerOf(*renderer)) continue;
        if (const auto sighting = sight(*renderer, view, detail, meshes)) sightings.push_back(*sighting);
    }
    std::ranges::stable_sort(sightings, {}, [&](const Sighting& sighting) { return drawingOrder(sighting, view); });
    return sightings;
}

}  // namespace cricket::platform
