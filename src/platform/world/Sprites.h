#pragma once

#include <span>

#include "engine/graphics/Particles.h"
#include "engine/graphics/Trail.h"
#include "engine/graphics/WorldLabel.h"
#include "platform/world/Sighting.h"

// The flat things that are shaped anew for each view, as meshes in world space.
namespace cricket::platform {

/// White, fading to nothing at its rim.
TextureRef softDot();

/// For the sightings that have a blob shadow and aren't in the shadow map. To be drawn with `softDot`.
Mesh blobShadows(std::span<const Sighting> sightings, Vec3 toSun);
/// To be drawn with `softDot`, which softens its edges.
Mesh ribbonOf(const Trail& trail, const View& view);
Mesh specksOf(const Particles& particles, const View& view);
/// `inkSize` is that of its text, in heights of a capital.
Mesh plateOf(const WorldLabel& label, Vec2 inkSize);

}  // namespace cricket::platform
