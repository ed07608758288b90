/*
 * Runs the drawing of a frame: it readies meshes and textures, picks the views and draws them in
 * order of camera depth. For a view, the sightings are gathered first and then shared by the
 * shadow pass, the stages and the blob shadows. Blobs, ribbons, specks and labels are built as
 * meshes on the spot and go through one reused buffer. The last full-screen view is kept from
 * frame to frame, so that there is still a picture when no camera fills the screen.
 */
#include "platform/world/WorldRenderer.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneManager.h"
#include "platform/pictures/TextureCache.h"
#include "platform/text/Fonts.h"
#include "platform/world/Sprites.h"

namespace cricket::platform {
namespace {

constexpr Color kBeforeAnyCamera = rgb(0x071226);
constexpr Color kInfraredBackground = rgb(0x08090B);
constexpr float kSmallestLegiblePixels = 2.5F;

Drawable drawableOf(const Sighting& sighting) {
    const MeshRenderer& renderer = *sighting.renderer;
    return {.geometry = sighting.mesh->geometry,
            .material = renderer.material,
            .placement = sighting.placement,
            .skinnedBy = renderer.skinnedBy.get(),
            .warm = renderer.skinnedBy || renderer.castsShadow || renderer.blobShadowRadius > 0};
}

void clearColour(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void beginView(const View& view, const RenderTarget& target) {
    const glm::ivec2 corner = view.viewport.min;
    const glm::ivec2 size = view.viewport.size();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glViewport(corner.x, corner.y, size.x, size.y);
    // `glClear` ignores the viewport, so the scissor keeps it from wiping the views beside this
    // one.
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    // Must precede the clear, which obeys the mask: blended draws of the view before can leave it
    // off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Without a background the colours beneath stay, but their depth is gone, so this view draws
    // on top.
    if (view.background) clearColour(view.effect == CameraEffect::Infrared ? kInfraredBackground : *view.background);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

WorldRenderer::WorldRenderer(Fonts& fonts, TextureCache& textures, FrameStats& stats)
    : fonts_(fonts), textures_(textures), shader_(textures, stats), softDot_(softDot()) {}

void WorldRenderer::draw(const RenderTarget& target, const Quality& quality) {
    prepareMeshes();
    const std::vector<View> views = chooseViews(target.size());
    // With no view covering the target, parts of it would keep whatever they held before.
    if (views.empty() || !views.front().fillsScreen(target.size())) {
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
        clearColour(kBeforeAnyCamera);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (const View& view : views) drawView(view, target, quality);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) glDisable(capability);
    meshes_.endFrame();
}

// Even those out of sight: a cut to another camera must not wait for a stand to be built.
void WorldRenderer::prepareMeshes() {
    for (const MeshRenderer* renderer : scenes().findAll<MeshRenderer>()) {
        for (const LevelOfDetail& level : renderer->levels) meshes_.get(level.mesh);
        if (renderer->material.texture) textures_.get(renderer->material.texture);
    }
}

std::vector<View> WorldRenderer::chooseViews(Vec2 screenSize) {
    std::vector<Camera*> cameras = scenes().findAll<Camera>();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    std::vector<View> views;
    for (const Camera* camera : cameras) {
        const View view(*camera, screenSize);
        // A full-screen view hides those with a lower depth, so they are dropped: an inset at
        // depth -1 goes, one at depth 1 stays.
        if (view.fillsScreen(screenSize)) {
            lastFullView_ = view;
            views.clear();
        } else if (view.viewport.size().x > 0 && view.viewport.size().y > 0) {
            views.push_back(view);
        }
    }
    // The loop leaves the full view out of `views`. It goes in here, at the front, whether it is
    // from this frame or an earlier one.
    if (lastFullView_) {
        lastFullView_->viewport = {{0, 0}, screenSize};
        views.insert(views.begin(), *lastFullView_);
    }
    return views;
}

void WorldRenderer::drawView(const View& view, const RenderTarget& target, const Quality& quality) {
    const Lighting* lighting = scenes().find<Lighting>();
    const Daylight daylight = lighting ? lighting->daylight : Daylight{};
    std::vector<Sighting> sightings = sightMeshes(view, quality.detail, meshes_);
    // Comes before `beginView`, which binds the target again after the shadow pass, and before
    // `blobShadows`, which skips the sightings marked as being in the map.
    const Surroundings surroundings{view, daylight, castShadows(sightings, daylight.toSun, quality.shadowMapSide)};

    beginView(view, target);
    for (const Stage stage : {Stage::Solid, Stage::Sky, Stage::Decal}) drawStage(stage, sightings, surroundings);
    drawSprites(blobShadows(sightings, daylight.toSun), {.texture = softDot_, .blend = Blend::Alpha, .decalLayer = 1},
                surroundings);
    drawLabels(surroundings);
    drawStage(Stage::SeeThrough, sightings, surroundings);
    drawEffects(surroundings);
}

const ShadowMap* WorldRenderer::castShadows(std::span<Sighting> sightings, Vec3 toSun, int side) {
    // A side of 0 turns the map off; no sighting is marked then, so blob shadows take over.
    if (side == 0) return nullptr;
    // Rebuilt when the quality setting changes its side, otherwise reused between views and
    // frames.
    if (!shadowMap_ || shadowMap_->side() != side) shadowMap_.emplace(side);
    if (!shadowMap_->aimAt(sightings, toSun)) return nullptr;

    shadowMap_->begin();
    for (const Sighting& sighting : sightings) {
        if (!sighting.inShadowMap) continue;
        // Only the outline shows, and softly, so half the detail will do.
        const float texels = sighting.bounds.radius * shadowMap_->texelsPerMetre();
        const GpuMesh& outline = meshes_.get(meshForPixels(*sighting.renderer, texels));
        Sighting caster = sighting;
        // A distant caster may already have a coarser mesh than the map asks for, and then keeps
        // it.
        if (outline.geometry.indexCount() < caster.mesh->geometry.indexCount()) caster.mesh = &outline;
        shader_.drawDepth(drawableOf(caster), shadowMap_->worldToClip());
    }
    return &*shadowMap_;
}

void WorldRenderer::drawStage(Stage stage, std::span<const Sighting> sightings, const Surroundings& surroundings) {
    for (const Sighting& sighting : sightings) {
        // Sightings kept for their shadow alone are skipped here.
        if (sighting.inView && stageOf(sighting.renderer->material) == stage) {
            shader_.draw(drawableOf(sighting), surroundings);
        }
    }
}

void WorldRenderer::drawLabels(const Surroundings& surroundings) {
    const View& view = surroundings.view;
    for (const WorldLabel* label : scenes().findAll<WorldLabel>()) {
        if (label->text.empty() || !view.showsLayerOf(*label)) continue;
        const Transform world = label->object().world();
        const float scale = std::abs(world.scale.y);
        // A capital of 0.5 metres, where a metre takes 0.004 of a view 1080 pixels high, comes to
        // 2.16 pixels. That is too small to read, so its lettering isn't even asked for.
        const float pixels = label->height * scale * view.heightPerMetre(world.position) * view.viewport.size().y;
        if (pixels < kSmallestLegiblePixels || !view.sees({world.position, label->maxWidth * scale})) continue;

        const GpuTexture& ink = textures_.lettering(label->text, label->font);
        // Serves to turn the ink's size from pixels into heights of a capital: with capitals 40
        // pixels high, ink of 200 by 50 becomes 5 by 1.25.
        const float capitalPixels = fonts_[label->font].capHeight() * TextureCache::kLetteringEmPixels;
        drawSprites(plateOf(*label, Vec2(ink.size) / capitalPixels), {.blend = Blend::Alpha, .decalLayer = 1},
                    surroundings, ink.texture.name());
    }
}

void WorldRenderer::drawEffects(const Surroundings& surroundings) {
    const View& view = surroundings.view;
    for (const Trail* trail : scenes().findAll<Trail>()) {
        if (!view.showsLayerOf(*trail)) continue;
        // Keeping the ribbon untwisted can turn its back to the eye, so both faces must show.
        drawSprites(ribbonOf(*trail, view), {.texture = softDot_, .blend = Blend::Alpha, .doubleSided = true},
                    surroundings);
    }
    for (const Particles* particles : scenes().findAll<Particles>()) {
        if (!view.showsLayerOf(*particles)) continue;
        const Particles::Style& style = particles->style;
        drawSprites(specksOf(*particles, view),
                    {.texture = style.texture ? style.texture : softDot_, .blend = style.blend}, surroundings);
    }
}

// Overwrites the previous sprite mesh, so the upload and its draw must stay together. The material
// is a copy, which lets the shading be set to unlit whatever the caller gave. No placement is
// passed, as the vertices are already in world space.
void WorldRenderer::drawSprites(const Mesh& mesh, Material material, const Surroundings& surroundings, GLuint picture) {
    if (mesh.indices.empty()) return;
    material.shading = Shading::Unlit;
    sprites_.upload(mesh, GL_STREAM_DRAW);
    shader_.draw({.geometry = sprites_.geometry, .material = material, .picture = picture}, surroundings);
}

}  // namespace cricket::platform
