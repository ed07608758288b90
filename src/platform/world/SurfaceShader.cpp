/*
 * Draws a surface by turning its material and surroundings into feature bits, which pick the
 * shader variant, and then setting the GL state and uniforms for it. `draw` does the full shading,
 * while `drawDepth` serves shadow casting with skinning as its sole feature. Both end in `submit`,
 * which places the mesh, draws it and counts it. Both also set the raster state anew, so a surface
 * doesn't inherit the blending or culling of the one before.
 */
#include "platform/world/SurfaceShader.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/animation/Animator.h"
#include "platform/gl/Colours.h"
#include "platform/pictures/TextureCache.h"
#include "platform/world/ShadowMap.h"

namespace cricket::platform {
namespace {

// The values are bit positions and also follow the order of `kMacros`, so the two lists must
// change together: `Textured` is 4, its bit is 16 and its macro is the fifth.
enum Feature {
    Skinned,
    Lit,
    Sky,
    TwoSided,
    Textured,
    Detailed,
    Sharpened,
    Cutout,
    Blended,
    Glossy,
    Shadowed,
    Infrared
};
constexpr std::string_view kMacros[] = {"SKINNED",   "LIT",    "SKY",     "TWO_SIDED", "TEXTURED", "DETAILED",
                                        "SHARPENED", "CUTOUT", "BLENDED", "GLOSSY",    "SHADOWED", "INFRARED"};

constexpr unsigned flag(Feature feature, bool wanted) {
    return unsigned{wanted} << feature;
}

enum TextureUnit { PictureUnit, DetailUnit, ShadowUnit };

/// The greys that black and white become in the infrared view. Players and ball are warm, the ground is cool, and
/// whatever glows in the air, like the mark of an edge, burns white.
Vec2 heatRange(const Drawable& surface) {
    const Material& material = surface.material;
    if (material.shading == Shading::Sky) return {0.02F, 0.06F};
    if (material.shading == Shading::Unlit && stageOf(material) == Stage::SeeThrough) return {0, 1.2F};
    return surface.warm ? Vec2{0.24F, 0.78F} : Vec2{0.03F, 0.36F};
}

// Packs a bone's matrix into three rows, leaving out the fourth, which is (0, 0, 0, 1) for an
// affine transform. GLM stores columns, hence the transpose.
std::vector<Vec4> boneRows(const Animator& animator) {
    const Pose& pose = animator.modelPose();
    const Pose& rest = animator.skeleton().restInModelSpace();
    std::vector<Vec4> rows;
    rows.reserve(3 * pose.size());
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        // The inverse of the rest pose takes a vertex into the bone's own space and the current
        // pose brings it back out, so a bone at rest leaves it unmoved.
        const Mat4 skin = glm::transpose(pose[bone].matrix() * glm::affineInverse(rest[bone].matrix()));
        rows.insert(rows.end(), {skin[0], skin[1], skin[2]});
    }
    return rows;
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void setRasterState(const Material& material) {
    setEnabled(GL_CULL_FACE, !material.doubleSided && material.shading != Shading::Sky);
    setEnabled(GL_BLEND, isBlended(material));
    // A source factor of one expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // Blended things, decals and the sky are tested against depth but don't write it, so they
    // can't hide what is drawn later.
    glDepthMask(stageOf(material) == Stage::Solid);
    setEnabled(GL_POLYGON_OFFSET_FILL, material.decalLayer > 0);
    constexpr float kDecalDepthSteps = 16;
    // Negative values pull a decal toward the eye, so that it doesn't flicker against the surface
    // it lies on.
    glPolygonOffset(-1, -kDecalDepthSteps);
}

void setSurroundings(const Program& program, const Surroundings& surroundings) {
    const auto& [view, daylight, shadows] = surroundings;
    const float hazePerMetre = view.orthographic ? 0 : daylight.hazePer100Metres / 100;
    program.set("eye", view.eye);
    // A dot product with (position, 1) gives the haze at a point by its depth along `forward`: at
    // 0.5 per 100 metres, a point 40 metres ahead gets 0.2.
    program.set("hazeSlope", Vec4(view.forward, -glm::dot(view.forward, view.eye)) * hazePerMetre);
    program.set("toSun", directionOf(daylight.toSun, kUp));
    program.set("sunLight", toVec3(daylight.sunLight));
    program.set("skyLight", toVec3(daylight.skyLight));
    program.set("groundLight", toVec3(daylight.groundLight));
    // `featuresOf` tests the same pointer, so the `Shadowed` variant isn't chosen when there is no
    // map to bind.
    if (!shadows) return;
    program.set("worldToShadow", shadows->worldToTexture());
    program.set("shadowMap", ShadowUnit);
    bindTexture(ShadowUnit, shadows->texture());
}

}  // namespace

SurfaceShader::SurfaceShader(TextureCache& textures, FrameStats& stats)
    : textures_(textures), stats_(stats), variants_("surface", kMacros), software_(isSoftwareRasteriser()) {}

void SurfaceShader::draw(const Drawable& surface, const Surroundings& surroundings) {
    const Program& program = variants_.use(featuresOf(surface, surroundings));
    setRasterState(surface.material);
    setSurroundings(program, surroundings);
    setMaterial(program, surface, surroundings.daylight);
    submit(program, surface, surroundings.view.worldToClip);
}

void SurfaceShader::drawDepth(const Drawable& surface, const Mat4& worldToClip) {
    setRasterState({.doubleSided = surface.material.doubleSided});
    submit(variants_.use(flag(Skinned, surface.skinnedBy)), surface, worldToClip);
}

unsigned SurfaceShader::featuresOf(const Drawable& surface, const Surroundings& surroundings) const {
    const Material& material = surface.material;
    const bool lit = material.shading == Shading::Lit;
    const bool textured = material.texture || surface.picture;
    // Gloss, shadows and two-sided lighting count only for lit materials, and a cutout needs a
    // picture to take its alpha from. Leaving out what has no effect keeps surfaces on fewer
    // variants.
    return flag(Skinned, surface.skinnedBy) | flag(Lit, lit) | flag(Sky, material.shading == Shading::Sky) |
           flag(TwoSided, lit && material.doubleSided) | flag(Textured, textured) |
           flag(Detailed, material.detail != nullptr) | flag(Sharpened, software_ && material.detail) |
           flag(Cutout, textured && material.blend == Blend::Cutout) | flag(Blended, isBlended(material)) |
           flag(Glossy, lit && material.gloss > 0) |
           flag(Shadowed, lit && material.receivesShadows && surroundings.shadows) |
           flag(Infrared, surroundings.view.effect == CameraEffect::Infrared);
}

void SurfaceShader::setMaterial(const Program& program, const Drawable& surface, const Daylight& daylight) {
    const Material& material = surface.material;
    program.set("tint", toVec4(material.color));
    program.set("highlight", toVec3(daylight.sunLight) * material.gloss);
    program.set("fillLight", toVec3(daylight.sunLight) * material.fillLight);
    // An additive surface must fade to black in the distance, since its haze would be added to the
    // haze already behind it.
    program.set("haze", material.blend == Blend::Additive ? Vec3{0} : toVec3(daylight.haze));
    program.set("heatRange", heatRange(surface));
    if (material.detail) {
        program.set("detailPerMetre", 1 / material.detailMetres);
        program.set("detail", DetailUnit);
        bindTexture(DetailUnit, textures_.get(material.detail).texture.name());
    }
    if (surface.picture) {
        bindTexture(PictureUnit, surface.picture);
    } else if (material.texture) {
        bindTexture(PictureUnit, textures_.get(material.texture).texture.name());
    }
}

void SurfaceShader::submit(const Program& program, const Drawable& surface, const Mat4& worldToClip) {
    const Mat4 modelToWorld = surface.placement.matrix();
    program.set("worldToClip", worldToClip);
    program.set("modelToWorld", modelToWorld);
    // Keeps normals at right angles to the surface under an uneven scale.
    program.set("normalToWorld", glm::inverseTranspose(glm::mat3(modelToWorld)));
    if (surface.skinnedBy) program.set("boneRows", boneRows(*surface.skinnedBy));
    // Mirroring reverses the winding on the screen, and culling would otherwise drop the front
    // faces.
    glFrontFace(surface.placement.mirrored() ? GL_CCW : GL_CW);
    surface.geometry.draw();
    stats_.countDraw(surface.geometry.indexCount());
}

}  // namespace cricket::platform
