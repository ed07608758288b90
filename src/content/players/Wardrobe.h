#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "content/players/Looks.h"
#include "engine/graphics/MeshRenderer.h"

namespace cricket {
class Scene;
struct Kit;
}  // namespace cricket

namespace cricket::content {

/// The meshes and textures that a scene's figures share. Each is made only when a renderer first asks for it.
class Wardrobe : public Component {
public:
    /// The scene's own, added on first use.
    static Wardrobe& of(Scene& scene);

    const std::vector<LevelOfDetail>& body(const Outfit& outfit);
    /// The kit must outlive the scene.
    const TextureRef& clothes(const Kit& kit, const Looks& looks, bool longSleeves);

private:
    std::map<Outfit, std::vector<LevelOfDetail>> bodies_;
    std::map<std::tuple<const Kit*, Looks, bool>, TextureRef> clothes_;
};

}  // namespace cricket::content
