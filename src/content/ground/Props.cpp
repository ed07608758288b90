/*
 * Builds the ball, the two target markers and the trophy as meshes made in code. Each public
 * function adds a renderer to an object and returns references for the caller to move, show or
 * hide. The two markers share one target design and differ in placement, colour and material,
 * while the ball in play and the ball in a hand share one model.
 */
#include "content/ground/Props.h"

#include "content/ground/GroundPlan.h"
#include "content/ground/Scenery.h"

namespace cricket {

using namespace ground;

namespace {

constexpr float kBallRadius = 0.05F;
/// Pink shows up on grass, pitch, sky and sight screen alike.
constexpr Color kLeather = rgb(0xFF2A5C);
constexpr Color kGold = rgb(0xFFC83C);

void buildBall(MeshBuilder& mesh) {
    mesh.color = kLeather.shaded(1.25F);
    mesh.ellipsoid(Vec3{0}, Vec3{kBallRadius}, 10, 7);
    mesh.color = kWhite.shaded(1.2F);
    // The seam is a band 8 mm wide, 1 percent larger in radius than the ball, so that it is not
    // buried in the leather.
    mesh.tube({0, -0.004F, 0}, {0, 0.004F, 0}, kBallRadius * 1.01F, kBallRadius * 1.01F, 10);
}

/// A flat arc of a ring, facing up.
void buildArc(MeshBuilder& mesh, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
    // A sheet with one row of cells: row 0 is the outer edge and row 1 the inner. From 90 to 162
    // degrees in 5 steps, each cell covers 14.4 degrees.
    mesh.sheet(steps, 1, [&](int step, int row) {
        const float bearing = glm::mix(fromDegrees, toDegrees, static_cast<float>(step) / static_cast<float>(steps));
        return Vertex{.position = onBearing(bearing, row == 0 ? radii.y : radii.x)};
    });
}

/// The gaps in the outer ring show it turning.
void buildTarget(MeshBuilder& mesh, Color color) {
    mesh.color = color.withAlpha(0.45F);
    mesh.disc(Vec3{0}, 0.72F, 20);
    mesh.color = color;
    // Each arc covers 72 of its 90 degrees, which leaves four gaps of 18.
    for (const float from : {0.F, 90.F, 180.F, 270.F}) buildArc(mesh, {0.68F, 1}, from, from + 72, 5);
    mesh.color = kWhite;
    mesh.disc(Vec3{0}, 0.24F, 10);
}

// Shading, blending and double-sidedness are overwritten here, whatever the caller passes; its
// other settings, such as the decal layer, are kept. The placement is built into the mesh, so the
// caller can move the marker object without having to allow for it.
Prop addMarker(Scene& scene, std::string name, Transform placement, Material material, Color color) {
    SceneObject& marker = scene.create(std::move(name));
    material.shading = Shading::Unlit;
    material.blend = Blend::Alpha;
    material.doubleSided = true;
    // Captured by value, because the mesh is built lazily, when these parameters may be gone.
    return {marker, addPiece(marker, "Model", std::move(material), [=](MeshBuilder& mesh) {
                mesh.placement = placement;
                buildTarget(mesh, color);
            })};
}

void buildTrophy(MeshBuilder& mesh) {
    constexpr Vec2 kPlinth[] = {{0, 0}, {0.11F, 0}, {0.11F, 0.02F}, {0.1F, 0.09F}, {0.09F, 0.1F}, {0, 0.1F}};
    // Points are (radius, height). The cup begins at 0.1 m, where the plinth ends, and the ball on
    // top brings the whole to 0.588 + 0.032 = 0.62 m.
    constexpr Vec2 kCup[] = {{0.08F, 0.1F},   {0.06F, 0.125F}, {0.024F, 0.15F}, {0.02F, 0.21F},  {0.038F, 0.23F},
                             {0.022F, 0.25F}, {0.07F, 0.29F},  {0.11F, 0.36F},  {0.125F, 0.45F}, {0.125F, 0.5F},
                             {0.14F, 0.52F},  {0.09F, 0.545F}, {0.02F, 0.565F}};
    mesh.color = rgb(0x16295C);
    mesh.lathe(kPlinth, 16);
    mesh.color = kGold.shaded(1.15F);
    mesh.lathe(kCup, 16);
    mesh.ellipsoid({0, 0.588F, 0}, Vec3{0.032F}, 10, 6);

    // Both ends lie just inside the cup's wall, so the handles join it without a gap. The sign of
    // `side` mirrors them.
    constexpr Vec2 kHandle[] = {{0.12F, 0.48F}, {0.18F, 0.51F},  {0.215F, 0.47F},
                                {0.2F, 0.4F},   {0.15F, 0.345F}, {0.09F, 0.33F}};
    for (const float side : {-1.F, 1.F}) {
        const auto point = [&](std::size_t i) { return Vec3{side * kHandle[i].x, kHandle[i].y, 0}; };
        for (std::size_t i = 1; i < std::size(kHandle); ++i) mesh.tube(point(i - 1), point(i), 0.012F, 0.012F, 6);
    }
}

}  // namespace

MeshRenderer& addBallModel(SceneObject& holder) {
    return holder.add<MeshRenderer>(model(buildBall), Material{.gloss = 0.6F});
}

BallProp addBall(Scene& scene) {
    SceneObject& ball = scene.create("Ball");
    MeshRenderer& renderer = addBallModel(ball);
    renderer.minPixels = 9;
    renderer.blobShadowRadius = 0.13F;
    auto& trail = ball.add<Trail>(Trail::Style{
        .seconds = 0.28F, .headWidth = 0.09F, .headColor = kWhite.withAlpha(0.75F), .minPixels = 3, .maxPixels = 12});
    trail.setEnabled(false);
    return {ball, renderer, trail};
}

Prop addPitchingMarker(Scene& scene) {
    // Lowered by 0.025 m from an object at 0.06 m, the ring lies 0.035 m above the pitch. It is
    // 1.12 m across.
    return addMarker(scene, "BowlingSpot", {.position = {0, -0.025F, 0}, .scale = Vec3{0.56F}}, {.decalLayer = 4},
                     rgb(0x0A6CFF));
}

Prop addFullTossMarker(Scene& scene) {
    // The turn makes the upward face look along -z, toward the bowler's end. The ring is 0.4 m
    // across.
    return addMarker(scene, "FullTossSpot", {.rotation = turnAbout(kRight, -90), .scale = Vec3{0.2F}}, {},
                     rgb(0xFF7A1F));
}

MeshRenderer& addTrophy(SceneObject& holder) {
    auto& renderer = holder.add<MeshRenderer>(model(buildTrophy), Material{.gloss = 1});
    renderer.castsShadow = true;
    return renderer;
}

}  // namespace cricket
