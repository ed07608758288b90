#pragma once

#include <array>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace cricket {

/// The screen that gives the third umpire's verdicts. A second one beside it repeats whatever it does, so that there
/// is one straight ahead of each of the two places the verdict is filmed from.
struct BigScreenProp {
    /// A unit cube's face toward +x: the scale (0.2, 9.5, 18) fills the frame.
    SceneObject& object;
    MeshRenderer& renderer;
    /// For the material: the league's mark, decision pending, not out, out.
    std::array<TextureRef, 4> pictures;
};

BigScreenProp addBigScreen(Scene& scene);

}  // namespace cricket
