/*
 * Keeps one set of meshes for each outfit and one texture for each mix of kit, looks and sleeve
 * length, so that figures dressed alike share them. A request for something new stores a recipe,
 * and later requests find it in the map.
 */
#include "content/players/Wardrobe.h"

#include "content/players/mesh/FigureMesh.h"
#include "content/players/paint/Atlas.h"
#include "engine/scene/Scene.h"

namespace cricket::content {
namespace {

constexpr const char* kObjectName = "Wardrobe";

/// The share of the view's height from which each level is drawn.
constexpr std::pair<Detail, float> kLevels[] = {{Detail::Near, 0.36F}, {Detail::Middle, 0.07F}, {Detail::Far, 0.F}};

}  // namespace

Wardrobe& Wardrobe::of(Scene& scene) {
    const SceneObject* holder = scene.find(kObjectName);
    return holder ? *holder->get<Wardrobe>() : scene.add<Wardrobe>(kObjectName);
}

const std::vector<LevelOfDetail>& Wardrobe::body(const Outfit& outfit) {
    // A std::map never moves its entries, so the reference returned stays good as more outfits are
    // added.
    auto& levels = bodies_[outfit];
    if (levels.empty()) {
        for (const auto& level : kLevels) {
            // Outfit and level are captured by value, since the recipe may run long after this
            // call has returned.
            levels.push_back({lazyMesh([outfit, level] { return figureMesh(outfit, level.first); }), level.second});
        }
    }
    return levels;
}

const TextureRef& Wardrobe::clothes(const Kit& kit, const Looks& looks, bool longSleeves) {
    TextureRef& texture = clothes_[{&kit, looks, longSleeves}];
    if (!texture) {
        texture = paintTexture(
            [&kit, looks, longSleeves](Painter& painter) { return paintAtlas(painter, kit, looks, longSleeves); });
    }
    return texture;
}

}  // namespace cricket::content
