/*
 * Declares the renderer that brings the scene's cameras, meshes, labels and effects to a render
 * target through one public call per frame. It keeps its meshes, shadow map and last full view
 * between frames, while fonts and textures are borrowed and must outlive it.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/gl/RenderTarget.h"
#include "platform/render/Quality.h"
#include "platform/world/ShadowMap.h"
#include "platform/world/SurfaceShader.h"

namespace cricket::platform {

class Fonts;

/// Draws what the engine's cameras see.
class WorldRenderer {
public:
    WorldRenderer(Fonts& fonts, TextureCache& textures, FrameStats& stats);

    void draw(const RenderTarget& target, const Quality& quality);

private:
    void prepareMeshes();
    std::vector<View> chooseViews(Vec2 screenSize);
    void drawView(const View& view, const RenderTarget& target, const Quality& quality);
    const ShadowMap* castShadows(std::span<Sighting> sightings, Vec3 toSun, int side);
    void drawStage(Stage stage, std::span<const Sighting> sightings, const Surroundings& surroundings);
    void drawLabels(const Surroundings& surroundings);
    void drawEffects(const Surroundings& surroundings);
    void drawSprites(const Mesh& mesh, Material material, const Surroundings& surroundings, GLuint picture = 0);

    Fonts& fonts_;
    TextureCache& textures_;
    MeshCache meshes_;
    SurfaceShader shader_;
    std::optional<ShadowMap> shadowMap_;
    // One buffer for labels, ribbons, specks and blobs, refilled for each mesh that isn't empty.
    GpuMesh sprites_;
    TextureRef softDot_;
    // Empty until a camera has filled the screen.
    std::optional<View> lastFullView_;
};

}  // namespace cricket::platform
