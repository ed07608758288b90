/*
 * Makes the equipment of a review: two full-screen cameras, an infrared inset, two ball trails and
 * the marks laid over the pitch. The pieces are tied together by depth, which stacks the pictures,
 * and by a layer that keeps the heat mark out of the ordinary cameras. Nothing is animated here;
 * the returned stage points at objects the scene owns, and its user moves and shows them.
 */
#include "content/match/ReviewProps.h"

#include "content/ground/Scenery.h"
#include "content/match/screens/Layouts.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Trail.h"
#include "engine/scene/Scene.h"
#include "match/simulation/field/Markers.h"

namespace cricket::content {

namespace {

/// Over the other cameras of the field, with the picture of the bat in the infrared over that.
constexpr int kReviewDepth = 4;
constexpr int kInsetDepth = 6;
/// Clear of the verdict above it and the microphone's trace below.
constexpr Rect kInfraredCorner{{0.62F, 0.37F}, {0.97F, 0.74F}};
/// What only the infrared camera picks up: the heat where leather met willow.
constexpr int kHeatLayer = 13;
/// The stumps are 0.23 m across; the band is a ball's width more on each side.
constexpr float kInLineHalfWidth = 0.14F;

// The camera is created switched off, and its near plane of 0.1 lets it come close to the ball or
// bat without cutting into it.
Camera& addCamera(Scene& scene, std::string name, float fieldOfView, int depth) {
    auto& camera = scene.create(std::move(name)).add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.nearPlane = 0.1F;
    camera.depth = depth;
    camera.setEnabled(false);
    return camera;
}

// Head and tail have the same width, so the path reads as an even tube instead of tapering. A
// point stays for 15 seconds, so the path must be shown and read within that time.
SceneObject& addTrail(Scene& scene, std::string name) {
    SceneObject& object = scene.create(std::move(name));
    object.add<Trail>(Trail::Style{.seconds = 15, .headWidth = 0.075F, .tailWidth = 0.075F});
    return object;
}

Material glowing(Color color) {
    return {.color = color, .shading = Shading::Unlit, .blend = Blend::Alpha, .doubleSided = true};
}

// A flat strip 0.28 wide that runs from one set of stumps to the other. It lies 0.012 above the
// ground, as at the same height the two surfaces would flicker through each other.
SceneObject& addInLineBand(Scene& scene) {
    SceneObject& band = scene.create("LBWINlineIndicator");
    ground::addPiece(band, "Band", glowing(rgb(0x3D9BFF, 0.32F)), [](MeshBuilder& mesh) {
        constexpr float kAbovePitch = 0.012F;
        const float near = -markers::kStumpsZ;
        const float far = markers::kStumpsZ;
        mesh.quad({-kInLineHalfWidth, kAbovePitch, far}, {kInLineHalfWidth, kAbovePitch, far},
                  {kInLineHalfWidth, kAbovePitch, near}, {-kInLineHalfWidth, kAbovePitch, near});
    });
    return band;
}

SceneObject& addMark(Scene& scene, std::string name, float radius, Color color) {
    SceneObject& mark = scene.create(std::move(name));
    ground::addPiece(mark, "Mark", glowing(color),
                     [radius](MeshBuilder& mesh) { mesh.ellipsoid(Vec3{0}, Vec3{radius}, 12, 8); });
    return mark;
}

}  // namespace

ReviewStage addReviewProps(Scene& scene) {
    Camera& tracking = addCamera(scene, "DRSCamera", 40, kReviewDepth);
    Camera& side = addCamera(scene, "SideCam", 24, kReviewDepth);
    // Clears a single bit from the mask: these two see every layer but the heat. The infrared
    // camera keeps its default mask.
    for (Camera* ordinary : {&tracking, &side}) ordinary->visibleLayers = kAllLayers & ~layerBit(kHeatLayer);
    Camera& infrared = addCamera(scene, "IrCam", 13, kInsetDepth);
    infrared.effect = CameraEffect::Infrared;
    infrared.viewport = kInfraredCorner;
    addInsetFrame(scene, infrared, "INFRARED");

    SceneObject& hotSpot = addMark(scene, "UltraEdgeImpact", 0.05F, kWhite);
    hotSpot.setLayer(kHeatLayer);
    // The visible ball is a piece added under the mark, so the children need the layer too; a
    // piece left on another layer would show in the ordinary cameras.
    for (SceneObject* part : hotSpot.children()) part->setLayer(kHeatLayer);
    return {
        .tracking = &tracking,
        .edgeSide = &side,
        .infrared = &infrared,
        .redTrail = &addTrail(scene, "DRSRedTrail"),
        .blueTrail = &addTrail(scene, "DRSBlueTrail"),
        .impactMarker = &addMark(scene, "ImpactBall", 0.055F, rgb(0xE8F4FF)),
        .inLineBand = &addInLineBand(scene),
        .hotSpot = &hotSpot,
    };
}

}  // namespace cricket::content
