/*
 * Chooses the shadow casters that fit together in a fixed square seen from the sun, and prepares a
 * depth texture for them. `aimAt` has to come first, as it marks the sightings and sets the
 * matrix; `begin` then readies the framebuffer, and `worldToTexture` serves the lookups.
 */
#include "platform/world/ShadowMap.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/gl/Textures.h"

namespace cricket::platform {
namespace {

/// From the bowler's mark to the keeper.
constexpr float kSpanMetres = 40;
/// Casters keep clear of the map's edge, whose texels stand for everything beyond it.
constexpr float kUsableMetres = kSpanMetres - 1;
// Reaches this far to either side of the world's origin, along the sun's direction.
constexpr float kDepthMetres = 150;

}  // namespace

ShadowMap::ShadowMap(int side) : side_(side) {
    glBindTexture(GL_TEXTURE_2D, texture());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Lookups give the result of a depth comparison instead of the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture(), 0);
}

float ShadowMap::texelsPerMetre() const {
    return static_cast<float>(side_) / kSpanMetres;
}

bool ShadowMap::aimAt(std::span<Sighting> sightings, Vec3 toSun) {
    std::vector<Sighting*> casters;
    for (Sighting& sighting : sightings) {
        if (sighting.renderer->castsShadow) casters.push_back(&sighting);
    }
    // Those in view come first, then the tallest on the screen, so they claim room before the
    // rest.
    std::ranges::sort(casters, std::greater{}, [](const Sighting* one) {
        return std::pair{one->inView, one->screenHeight};
    });

    const Mat4 worldToSun = glm::mat4_cast(glm::inverse(lookRotation(-toSun)));
    std::optional<Rect> covered;
    for (Sighting* caster : casters) {
        const Vec2 centre = worldToSun * Vec4(caster->bounds.centre, 1);
        Rect grown{centre - caster->bounds.radius, centre + caster->bounds.radius};
        if (covered) grown = {glm::min(grown.min, covered->min), glm::max(grown.max, covered->max)};
        // A caster that would stretch the box too far is left out, but a later one may still fit:
        // with 30 metres covered, growing to 45 is refused and to 35 accepted.
        caster->inShadowMap = grown.size().x <= kUsableMetres && grown.size().y <= kUsableMetres;
        if (caster->inShadowMap) covered = grown;
    }
    if (!covered) return false;

    // Moving by whole texels keeps still shadows from shimmering.
    const float texel = 1 / texelsPerMetre();
    // With 25 texels to the metre a texel is 0.04: a centre at 3.33 moves to 3.32, and the map
    // runs from -16.68 to 23.32.
    const Vec2 low = glm::round(covered->centre() / texel) * texel - kSpanMetres / 2;
    const Vec2 high = low + kSpanMetres;
    worldToClip_ = glm::orthoLH_NO(low.x, high.x, low.y, high.y, -kDepthMetres, kDepthMetres) * worldToSun;
    return true;
}

void ShadowMap::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    glViewport(0, 0, side_, side_);
    // `glClear` leaves the depth alone while the mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

Mat4 ShadowMap::worldToTexture() const {
    // Takes -1 to 1 into 0 to 1, for the depth as well.
    return glm::scale(glm::translate(Mat4{1}, Vec3{0.5F}), Vec3{0.5F}) * worldToClip_;
}

}  // namespace cricket::platform
