/*
 * Builds the pavilion with its clock tower and forecourt, and what stands near it or belongs with
 * it: shrubs, trees and the sight screens at both ends. Small functions add boxes, plates and
 * ellipsoids to a mesh builder whose colour and placement stay set until changed, so each sets
 * what it needs first. Most pieces have one mesh, but the shrubs have a fine and a coarse one.
 * Flat details are stacked at growing distances in front of the walls, so that they do not fight
 * for the same depth.
 */
#include "content/ground/GroundPlan.h"
#include "content/ground/Noise.h"
#include "content/ground/Scenery.h"

namespace cricket::ground {

namespace {

// The openers start their walk on the lawn in front of it, up to 100 m from the middle.
constexpr float kFrontZ = -105;
constexpr float kWidth = 28;
constexpr float kDepth = 12;
constexpr float kStorey = 4.2F;
constexpr int kStoreys = 3;
constexpr int kWindows = 7;
constexpr float kEaves = kStorey * kStoreys;

constexpr int kTrees = 32;
constexpr int kTreesPerCopse = 4;

// The sun is behind the pavilion, so its front is painted brighter than life.
constexpr Color kCream = rgb(0xFBE9CC).shaded(1.75F);
constexpr Color kBrick = rgb(0xB95B3E).shaded(1.45F);
constexpr Color kPaint = rgb(0xFFFAF2).shaded(1.9F);
constexpr Color kWindow = rgb(0x36598A);
constexpr Color kTiles = rgb(0x2C7F74);
constexpr Color kNavy = rgb(0x16295C);

/// An upright rectangle that faces the pitch.
void plate(MeshBuilder& mesh, Vec3 bottomMiddle, Vec2 size, Color color) {
    // The corner order decides which side shows; reversed, the plate would face away from the
    // pitch.
    const Vec3 half = kRight * (size.x / 2);
    const Vec3 top = bottomMiddle + kUp * size.y;
    mesh.color = color;
    mesh.quad(top + half, top - half, bottomMiddle - half, bottomMiddle + half);
}

// Sweeps a profile of (radius, height) through four quarter turns. The corners lie at 45 degrees
// to the axes, where a radius of 0.7071 is 0.5 along both, so the eaves measure exactly `size`. A
// `ridgeShare` of 0.55 on a roof 30.4 m wide leaves a flat top 16.72 m wide.
void hippedRoof(MeshBuilder& mesh, Vec3 eavesMiddle, Vec3 size, float ridgeShare) {
    constexpr float kSquareFromDiamond = 0.7071F;
    const std::array profile{Vec2{0, 0}, Vec2{kSquareFromDiamond, 0}, Vec2{kSquareFromDiamond * ridgeShare, 1},
                             Vec2{0, 1}};
    mesh.color = kTiles.shaded(1.2F);
    for (int side = 0; side < 4; ++side) {
        const auto corner = [&](int turn, Vec2 point) {
            return eavesMiddle + onBearing(90.F * static_cast<float>(side + turn) - 45, point.x, point.y) * size;
        };
        // Three quads to a side: the underside, the slope and the flat top. The first and last
        // shrink to triangles, because both corners meet at radius 0.
        for (std::size_t i = 1; i < profile.size(); ++i) {
            mesh.quad(corner(1, profile[i]), corner(0, profile[i]), corner(0, profile[i - 1]),
                      corner(1, profile[i - 1]));
        }
    }
}

void buildStorey(MeshBuilder& mesh, int storey) {
    constexpr float kBalconyDepth = 2.2F;
    constexpr float kBay = kWidth / kWindows;
    const float floor = kStorey * static_cast<float>(storey);
    mesh.color = storey == 0 ? kBrick : kCream;
    mesh.box({0, floor + kStorey / 2, kFrontZ - kDepth / 2}, {kWidth, kStorey, kDepth});

    for (int i = 0; i < kWindows; ++i) {
        // The bays are 4 m wide, so the middles run from -12 to 12, and window 3, the door on the
        // ground floor, is at 0.
        const float x = kBay * (static_cast<float>(i) + 0.5F) - kWidth / 2;
        const bool door = storey == 0 && i == kWindows / 2;
        // Windows and door end at the same height: 3.3 m is the top of the leaves, and the frame
        // goes 0.15 m past it.
        const float sill = floor + (door ? 0.F : 0.9F);
        const float height = floor + 3.3F - sill;
        plate(mesh, {x, sill, kFrontZ + 0.15F}, {2.9F, height + 0.15F}, kPaint);
        // The two leaves leave 0.12 m of the frame showing between them and 0.15 m at the outer
        // edges.
        for (const float leaf : {-0.68F, 0.68F}) {
            plate(mesh, {x + leaf, sill + 0.15F, kFrontZ + 0.3F}, {1.24F, height - 0.15F},
                  door ? kNavy : kWindow.shaded(1.5F));
        }
    }
    // Posts stand on the bay edges, so there is one more than there are windows. The ground floor
    // has them too, to carry the balcony above.
    for (int i = 0; i <= kWindows; ++i) {
        plate(mesh, {kBay * static_cast<float>(i) - kWidth / 2, floor, kFrontZ + kBalconyDepth}, {0.3F, kStorey},
              kPaint);
    }
    if (storey == 0) return;
    mesh.color = kPaint;
    // The slab runs from 0.1 m inside the wall to 0.1 m beyond the posts, which leaves no gap at
    // either side.
    mesh.box({0, floor, kFrontZ + kBalconyDepth / 2}, {kWidth + 0.4F, 0.35F, kBalconyDepth + 0.2F});
    for (const float rail : {0.5F, 0.8F, 1.1F}) {
        plate(mesh, {0, floor + rail, kFrontZ + kBalconyDepth}, {kWidth, 0.1F}, kPaint);
    }
}

void buildClockTower(MeshBuilder& mesh) {
    constexpr Vec3 kDial{0, kEaves + 4.6F, kFrontZ - 0.8F};
    mesh.color = kCream;
    mesh.box({0, kEaves + 3.4F, kFrontZ - 3.2F}, {4.4F, 6.8F, 4.4F});
    hippedRoof(mesh, {0, kEaves + 6.8F, kFrontZ - 3.2F}, {5.6F, 3.2F, 5.6F}, 0.02F);

    // A disc faces up, so it is turned to face the pitch. Its local y then points forward, which
    // puts the pale dial 0.15 m in front of the navy one and leaves a rim of 0.2 m.
    mesh.placement = {kDial, turnAbout(kRight, 90)};
    mesh.color = kNavy;
    mesh.disc({0, 0, 0}, 1.6F, 16);
    mesh.color = kPaint;
    mesh.disc({0, 0.15F, 0}, 1.4F, 16);
    // The hands are given in stadium coordinates, so the dial's placement has to be dropped first.
    mesh.placement = {};
    plate(mesh, kDial + Vec3{0, 0, 0.3F}, {0.16F, 1.15F}, kNavy);
    plate(mesh, kDial + Vec3{-0.35F, -0.08F, 0.3F}, {0.85F, 0.18F}, kNavy);
}

/// A paved terrace in front of the pavilion.
void buildForecourt(MeshBuilder& mesh) {
    mesh.color = rgb(0xD9CDB8);
    // The box is centred on the ground, so only its upper 0.12 m shows.
    mesh.box({0, 0, kFrontZ + 1.6F}, {kWidth, 0.24F, 3.2F});
}

/// Clipped box shrubs along the terrace, every other one in flower. The openers walk out between the two rows, and
/// the camera that walks with them sees the shrubs from a few metres, so the near ones are rounded and flowered.
void buildShrubs(MeshBuilder& mesh, bool close) {
    constexpr Color kHedge = rgb(0x3F8A36);
    constexpr Color kBlossoms[] = {rgb(0xF06A92), rgb(0xF7C948)};
    const int sides = close ? 16 : 6;
    const int rings = close ? 8 : 3;
    for (int i = 0; i < 8; ++i) {
        for (const float side : {-1.F, 1.F}) {
            const bool inFlower = i % 2 == 1;
            // The rows run from 2.6 to 11.7 m on either side of the middle. With shrubs 0.72 m in
            // radius, that leaves a way through about 3.8 m wide.
            const Vec3 centre{side * (2.6F + 1.3F * static_cast<float>(i)), 0.2F, kFrontZ + 3.7F};
            const Vec3 radii{0.72F, inFlower ? 0.5F : 0.62F, 0.55F};
            mesh.color = kHedge.shaded(1.2F + 0.15F * speckle(i, side > 0 ? 3 : 4));
            mesh.ellipsoid(centre, radii, sides, rings);
            if (!inFlower || !close) continue;
            constexpr int kClusters = 7;
            // Only odd shrubs get here, so halving the index makes the two colours take turns: 1,
            // 3, 5 and 7 give 0, 1, 0 and 1.
            mesh.color = kBlossoms[i / 2 % std::size(kBlossoms)].shaded(1.25F);
            for (int cluster = 0; cluster < kClusters; ++cluster) {
                // Cluster 0 sits on the crown and the other six around it. The steps are about 51
                // degrees and the scatter stays below 40, so no cluster overtakes the next.
                const float bearing = 360.F * static_cast<float>(cluster) / kClusters + 40 * speckle(i, cluster);
                const float out = cluster == 0 ? 0 : 0.55F;
                const Vec3 onTop = centre + Vec3{out * radii.x * sinDeg(bearing), radii.y * (cluster == 0 ? 1 : 0.8F),
                                                 out * radii.z * cosDeg(bearing)};
                mesh.ellipsoid(onTop, Vec3{0.2F, 0.11F, 0.2F}, 8, 4);
            }
        }
    }
}

void buildPavilion(MeshBuilder& mesh) {
    buildForecourt(mesh);
    for (int storey = 0; storey < kStoreys; ++storey) buildStorey(mesh, storey);
    // The roof reaches 3 m in front of the wall, past the balconies, but only 1 m behind the
    // building.
    hippedRoof(mesh, {0, kEaves, kFrontZ - kDepth / 2 + 1}, {kWidth + 2.4F, 3.6F, kDepth + 4}, 0.55F);
    buildClockTower(mesh);
}

/// Slatted and dark, for a bright ball to stand out against.
void buildSightScreen(MeshBuilder& mesh, Vec3 foot, float yaw, float width) {
    constexpr float kHeight = 6.4F;
    constexpr int kSlats = 8;
    mesh.placement = {foot, turnAbout(kUp, yaw)};
    mesh.color = kWhite.shaded(1.2F);
    // The backing is 0.25 m larger than the slats on each side and shows as a white frame.
    mesh.box({0, kHeight / 2, -0.3F}, {width + 0.5F, kHeight + 0.5F, 0.3F});
    for (int slat = 0; slat < kSlats; ++slat) {
        plate(mesh, {0, kHeight * static_cast<float>(slat) / kSlats, 0.1F}, {width, kHeight / kSlats},
              rgb(0x27479A).shaded(slat % 2 == 0 ? 0.9F : 1.05F));
    }
}

/// The park shows through the open end of the bowl.
void buildTrees(MeshBuilder& mesh, int first) {
    for (int i = first; i < first + kTreesPerCopse; ++i) {
        // Spreads the trees evenly from bearing 122 to 238, a little wider than the stretch
        // without an upper tier, 135 to 225.
        const float bearing = 180 + 58 * (2 * static_cast<float>(i) / (kTrees - 1) - 1);
        const float size = 7 + 4 * speckle(i, 0);
        mesh.color = mix(rgb(0x3F8A3C), rgb(0x7DB34A), speckle(i, 1)).shaded(1.15F);
        // The middle is at 0.9 of the size and the vertical radius is 1.1, so each crown sinks
        // into the ground instead of hovering.
        mesh.ellipsoid(onBearing(bearing, 138 + 42 * speckle(i, 2), size * 0.9F), {size, size * 1.1F, size}, 7, 5);
    }
}

}  // namespace

void addPavilion(SceneObject& stadium) {
    for (int first = 0; first < kTrees; first += kTreesPerCopse) {
        addPiece(stadium, "Trees", {}, [first](MeshBuilder& mesh) { buildTrees(mesh, first); });
    }
    addPiece(stadium, "Pavilion", {}, buildPavilion);
    // Only the walk-out camera comes close enough to see them whole.
    constexpr float kCloseFromScreenHeight = 1.5F;
    // The finer mesh comes first with its screen height, and the coarse one has no limit and
    // serves for the rest. `addPiece` takes a single mesh, so the renderer is added directly.
    stadium.addChild("Shrubs").add<MeshRenderer>(
        std::vector<LevelOfDetail>{{model([](MeshBuilder& mesh) { buildShrubs(mesh, true); }), kCloseFromScreenHeight},
                                   {model([](MeshBuilder& mesh) { buildShrubs(mesh, false); })}},
        Material{});
    addPiece(stadium, "SightScreen", {}, [](MeshBuilder& mesh) { buildSightScreen(mesh, {0, 0, 92}, 180, 17); });
    // At this end it is rolled apart to let the players through.
    addPiece(stadium, "SightScreen", {}, [](MeshBuilder& mesh) {
        // The inner edges of the slats are at 8.25 m on either side, which leaves a gap of about
        // 16 m. Both halves go into one mesh, each with its own placement.
        for (const float x : {-12.F, 12.F}) buildSightScreen(mesh, {x, 0, -91.5F}, 0, 7.5F);
    });
}

}  // namespace cricket::ground
