/*
 * Puts six floodlight towers around the ground. Each mast with its head casing is a piece of its
 * own, while the glowing faces of all six share one unlit mesh and one painted picture. Both take
 * the head's place from the same function, so the lamps stay in front of their casing.
 */
#include "content/ground/GroundPlan.h"
#include "content/ground/Scenery.h"

namespace cricket::ground {

namespace {

constexpr float kBearings[] = {30, 90, 147, 229, 270, 330};
constexpr float kTowerRadius = 130;
constexpr float kMastHeight = 52;
constexpr Vec2 kHeadSize{15, 9};
constexpr float kHeadTiltDegrees = 18;

// The picture is a grid of 8 by 5 lamps. The fraction is the place within a cell, and the colour
// goes from lit to casing between 0.3 and 0.42 of a cell from its middle.
Color lampsAt(Vec2 uv) {
    const float fromLamp = glm::length(glm::fract(uv * Vec2{8, 5}) - 0.5F);
    return mix(rgb(0xFFFDF0), rgb(0x56627A), glm::smoothstep(0.3F, 0.42F, fromLamp));
}

Transform headOf(float bearing) {
    return {onBearing(bearing, kTowerRadius - 1, kMastHeight + 3), fromEuler({-kHeadTiltDegrees, bearing, 0})};
}

void buildTower(MeshBuilder& mesh, float bearing) {
    mesh.color = rgb(0xE8EBF0).shaded(1.15F);
    mesh.tube(onBearing(bearing, kTowerRadius), onBearing(bearing, kTowerRadius, kMastHeight), 1.3F, 0.6F, 6);
    mesh.placement = headOf(bearing);
    // Local z points away from the pitch, so the casing fills 0.4 to 1.4 m behind the lamp face,
    // which is at 0.
    mesh.box({0, 0, 0.9F}, {kHeadSize + 1.F, 1});
}

void buildLamps(MeshBuilder& mesh) {
    const Vec2 half = kHeadSize / 2.F;
    for (const float bearing : kBearings) {
        mesh.placement = headOf(bearing);
        mesh.quad({-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, {-half.x, -half.y, 0});
    }
}

}  // namespace

void addFloodlights(SceneObject& stadium) {
    for (const float bearing : kBearings) {
        addPiece(stadium, "Floodlight", {}, [bearing](MeshBuilder& mesh) { buildTower(mesh, bearing); });
    }
    const TextureRef lamps = paintTexture([](Painter&) { return shade(256, 128, lampsAt); });
    addPiece(stadium, "Lamps", {.texture = lamps, .shading = Shading::Unlit}, buildLamps);
}

}  // namespace cricket::ground
