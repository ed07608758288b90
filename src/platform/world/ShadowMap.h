#pragma once

#include <span>

#include "platform/gl/GlObject.h"
#include "platform/world/Sighting.h"

namespace cricket::platform {

/// Depth as the sun sees it. The ground is far too wide for one sharp map, so it covers only the players who loom
/// largest in the view; the others keep their soft spots.
class ShadowMap {
public:
    explicit ShadowMap(int side);

    int side() const { return side_; }
    float texelsPerMetre() const;
    GLuint texture() const { return texture_.name(); }

    /// Places the map and marks the sightings that fit in it. False if none does.
    bool aimAt(std::span<Sighting> sightings, Vec3 toSun);
    /// Binds and clears it, ready for the marked sightings.
    void begin() const;

    const Mat4& worldToClip() const { return worldToClip_; }
    Mat4 worldToTexture() const;

private:
    int side_;
    GlTexture texture_;
    GlFramebuffer framebuffer_;
    Mat4 worldToClip_{1};
};

}  // namespace cricket::platform
