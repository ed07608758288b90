#pragma once

#include "engine/graphics/Lighting.h"
#include "platform/gl/ShaderVariants.h"
#include "platform/render/FrameStats.h"
#include "platform/world/Sighting.h"

namespace cricket::platform {

class ShadowMap;
class TextureCache;

/// What is the same for every surface in a view.
struct Surroundings {
    const View& view;
    const Daylight& daylight;
    /// Null when nothing is in it.
    const ShadowMap* shadows;
};

struct Drawable {
    const Geometry& geometry;
    const Material& material;
    Transform placement;
    const Animator* skinnedBy = nullptr;
    /// In place of the material's texture.
    GLuint picture = 0;
    /// Stands out from the ground in the infrared view.
    bool warm = false;
};

/// Draws one surface at a time with the cheapest variant of the world's shader that will do.
class SurfaceShader {
public:
    SurfaceShader(TextureCache& textures, FrameStats& stats);

    void draw(const Drawable& surface, const Surroundings& surroundings);
    void drawDepth(const Drawable& surface, const Mat4& worldToClip);

private:
    unsigned featuresOf(const Drawable& surface, const Surroundings& surroundings) const;
    void setMaterial(const Program& program, const Drawable& surface, const Daylight& daylight);
    void submit(const Program& program, const Drawable& surface, const Mat4& worldToClip);

    TextureCache& textures_;
    FrameStats& stats_;
    ShaderVariants variants_;
    bool software_;
};

}  // namespace cricket::platform
