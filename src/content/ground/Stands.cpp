/*
 * Builds the bowl of stands from equal bays, grouped in sections that each get a crowd mesh and a
 * structure mesh. Points of a shared cross-section are swung round to a bay's bearing, so
 * neighbouring bays meet at the same edges. A bay decides from its bearing whether it exists and
 * whether it has an upper tier, and asks the same of its neighbours to know where an open side
 * must be closed. The crowd is unlit and carries its shade in the vertex colours.
 */
#include "content/ground/Crowd.h"
#include "content/ground/GroundPlan.h"
#include "content/ground/Scenery.h"

namespace cricket::ground {

namespace {

// The bowl's cross-section, as (radius, height).
constexpr Vec2 kLowerFront{kStandRadius, 2.2F};
constexpr Vec2 kLowerBack{kConcourseRadius, kConcourseHeight};
constexpr Vec2 kBoxesTop{kConcourseRadius, 13.6F};
constexpr Vec2 kBalconyUnder{108, 13.6F};
constexpr Vec2 kUpperFront{108, 15.4F};
constexpr Vec2 kUpperBack{123, 25.4F};
constexpr Vec2 kRoofBack{123, 28.5F};
constexpr Vec2 kRoofFront{107, 32};

constexpr Color kConcrete = rgb(0xD9DCE2);
constexpr Color kGableWall = rgb(0xF3E6CF).shaded(1.3F);
constexpr Color kNavy = rgb(0x16295C);
constexpr Color kGlass = rgb(0x2B4668);
constexpr Color kCanvas = rgb(0xFAFAF6);
/// The sun shines through it at the front; at the back it is in the shade of the upper tier.
constexpr Color kCanvasFromBelow = rgb(0xF0F2FF).shaded(1.8F);
constexpr float kCanvasShadeAtTheBack = 0.5F;
constexpr Color kSteel = rgb(0x5D6B82);
constexpr Color kFascias[] = {rgb(0xFF5138), rgb(0x16295C), rgb(0xFFC53D), rgb(0x16295C)};

struct Bay {
    // May be one below the first bay or one past the last when a neighbour is looked up; only its
    // bearing matters then.
    int index;

    float bearing(float across) const { return (static_cast<float>(index) + across) * kBayDegrees; }
    Vec3 at(float across, Vec2 section) const { return onBearing(bearing(across), section.x, section.y); }
    // Tests the middle of the bay, because the edges can fall exactly on the limit. Bay 22 has its
    // middle 11.25 degrees from the pavilion and is built; bays 23 and 24 are at 3.75 and are left
    // out.
    bool isBuilt() const { return degreesFromPavilion(bearing(0.5F)) > kPavilionHalfDegrees; }
    // By the same test, bays 18 to 29 have no upper tier.
    bool hasUpperTier() const { return degreesFromPavilion(bearing(0.5F)) > kOpenEndHalfDegrees; }

    /// Between two points of the cross-section. It faces the pitch when `top` is above `bottom`.
    void face(MeshBuilder& mesh, Vec2 top, Vec2 bottom, Color color, float from = 0, float to = 1) const {
        mesh.color = color;
        mesh.quad(at(from, top), at(to, top), at(to, bottom), at(from, bottom));
    }
};

Vec2 onGround(Vec2 section) {
    return {section.x, 0};
}

// The picture is two bays wide, and `pattern`, 0 or 1, chooses the half: 1 maps the bay to 0.5 to
// 1. Row 0 is the back of the tier and the top of the picture. The vertical range stops just short
// of the edges, so that they do not bleed into each other.
void buildTier(MeshBuilder& mesh, Bay bay, Vec2 back, Vec2 front, int pattern, std::array<float, 2> backAndFrontLight) {
    mesh.sheet(1, 1, [&](int column, int row) {
        return Vertex{.position = bay.at(static_cast<float>(column), row == 0 ? back : front),
                      .uv = {static_cast<float>(pattern + column) / 2, row == 0 ? 0.005F : 0.995F},
                      .color = kWhite.shaded(backAndFrontLight[row])};
    });
}

void buildCrowd(MeshBuilder& mesh, Bay bay) {
    // The tiers choose their halves by different rules, so four bays in a row show all four
    // pairings: 0 and 0, 1 and 0, 0 and 1, 1 and 1. The back of the lower tier is darker only
    // where an upper tier covers it.
    buildTier(mesh, bay, kLowerBack, kLowerFront, bay.index % 2, {bay.hasUpperTier() ? 0.8F : 1.F, 1.05F});
    if (bay.hasUpperTier()) buildTier(mesh, bay, kUpperBack, kUpperFront, bay.index / 2 % 2, {0.55F, 0.95F});
}

/// One fabric vault to a bay, on a mast and a stay, and a steel rafter under each seam.
void buildRoof(MeshBuilder& mesh, Bay bay) {
    // The rise is 0 at both seams, so that neighbouring vaults meet. It applies to the front edge
    // only; the back edge is straight.
    constexpr std::array kRise{0.F, 1.7F, 2.3F, 1.7F, 0.F};
    for (const bool underside : {true, false}) {
        mesh.color = underside ? kCanvasFromBelow : kCanvas;
        mesh.sheet(kRise.size() - 1, 1, [&](int column, int row) {
            // Swapping front and back between the two sheets reverses their winding, so one is
            // seen from below and the other from above.
            const bool front = (row == 0) == underside;
            const Vec2 section = front ? kRoofFront + Vec2{0, kRise[column]} : kRoofBack;
            const float light = underside && !front ? kCanvasShadeAtTheBack : 1;
            return Vertex{.position = bay.at(static_cast<float>(column) / (kRise.size() - 1), section),
                          .color = kWhite.shaded(light)};
        });
    }
    constexpr Vec2 kUnderTheSeam{0, -0.35F};
    mesh.color = kSteel;
    // The rafter, mast and stay stand at side 0 of the bay only, so a seam between two bays does
    // not get them twice.
    mesh.tube(bay.at(0, kRoofBack + kUnderTheSeam), bay.at(0, kRoofFront + kUnderTheSeam), 0.3F, 0.2F, 3);
    constexpr Vec2 kMastTop{124, 39};
    mesh.color = kWhite;
    mesh.tube(bay.at(0, kRoofBack), bay.at(0, kMastTop), 0.4F, 0.22F, 3);
    mesh.tube(bay.at(0, kMastTop), bay.at(0, kRoofFront), 0.16F, 0.16F, 3);
}

void buildUpperStructure(MeshBuilder& mesh, Bay bay) {
    bay.face(mesh, kBoxesTop, kLowerBack, kGlass);
    // Moves the posts 0.3 m toward the pitch, clear of the glass behind them.
    constexpr Vec2 kProud{-0.3F, 0};
    for (const float post : {0.F, 0.5F}) {
        bay.face(mesh, kBoxesTop + kProud, kLowerBack + kProud, kConcrete, post, post + 0.04F);
    }
    // Both edges are at the same height with the one nearer the pitch given as the top, so this
    // face looks down.
    bay.face(mesh, kBalconyUnder, kBoxesTop, kConcrete);
    // The colour changes every two bays and the four repeat after eight.
    bay.face(mesh, kUpperFront, kBalconyUnder, kFascias[bay.index / 2 % std::size(kFascias)].shaded(1.25F));
    bay.face(mesh, kRoofBack, kUpperBack, kNavy);
    // With the ground given as the top, the face is reversed and looks out of the stadium.
    bay.face(mesh, onGround(kRoofBack), kRoofBack, kConcrete);
    buildRoof(mesh, bay);
}

/// Closes the side of a tier where the next bay has none.
void buildGable(MeshBuilder& mesh, Bay bay, float across, Vec2 back, Vec2 front) {
    constexpr Vec2 kParapet{0, 1};
    // In order: back top, front top, front foot, back foot. The quads and the trim below rely on
    // it.
    const std::array corners{bay.at(across, back + kParapet), bay.at(across, front + kParapet),
                             bay.at(across, onGround(front)), bay.at(across, onGround(back))};
    mesh.color = kGableWall;
    mesh.quad(corners[0], corners[1], corners[2], corners[3]);
    // The same wall in reverse order, so that it shows from both sides.
    mesh.quad(corners[1], corners[0], corners[3], corners[2]);
    // A painted band along the foot and a white coping along the rake, or the end reads as a blank slab.
    constexpr float kBandShare = 0.45F;
    // The band takes 45 percent of the height at each end, so its top slopes with the wall: on the
    // lower tier, 5.4 m at the back and 1.44 m at the front.
    const Vec3 bandBack = glm::mix(corners[3], corners[0], kBandShare);
    const Vec3 bandFront = glm::mix(corners[2], corners[1], kBandShare);
    constexpr Vec3 kCoping{0, 0.5F, 0};
    // The trim stands 5 cm off the wall, or it would fight with it for the same depth.
    const Vec3 outward = directionOf(glm::cross(corners[0] - corners[3], corners[1] - corners[0])) * 0.05F;
    for (const float side : {1.F, -1.F}) {
        const Vec3 off = outward * side;
        const auto face = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
            // On the other side of the wall the corners are swapped in pairs, or the trim would
            // face inward.
            if (side > 0)
                mesh.quad(a + off, b + off, c + off, d + off);
            else
                mesh.quad(b + off, a + off, d + off, c + off);
        };
        mesh.color = kNavy.shaded(1.35F);
        face(bandBack, bandFront, corners[2], corners[3]);
        mesh.color = kWhite.shaded(1.2F);
        face(corners[0], corners[1], corners[1] - kCoping, corners[0] - kCoping);
    }
}

void buildStructure(MeshBuilder& mesh, Bay bay) {
    constexpr Vec2 kCoping = kLowerFront - Vec2{0, 0.3F};
    bay.face(mesh, kLowerFront, kCoping, kWhite);
    bay.face(mesh, kCoping, onGround(kCoping), kNavy.shaded(1.3F));
    if (bay.hasUpperTier()) {
        buildUpperStructure(mesh, bay);
    } else {
        // Without an upper tier, a parapet of 1.4 m closes the top of the lower one, and a
        // reversed face forms the outer wall.
        constexpr Vec2 kWallTop = kLowerBack + Vec2{0, 1.4F};
        bay.face(mesh, kWallTop, kLowerBack, kConcrete.shaded(1.3F));
        bay.face(mesh, onGround(kWallTop), kWallTop, kConcrete);
    }
    for (const int side : {0, 1}) {
        // Side 0 looks at the bay before and side 1 at the bay after. Bay 22 thus closes its lower
        // tier at side 1, next to the pavilion, and bay 17 its upper tier, where the open end
        // begins.
        const Bay next{bay.index + 2 * side - 1};
        const auto across = static_cast<float>(side);
        if (!next.isBuilt()) buildGable(mesh, bay, across, kLowerBack, kLowerFront);
        if (bay.hasUpperTier() && !next.hasUpperTier()) buildGable(mesh, bay, across, kUpperBack, kUpperFront);
    }
}

// Returns a function that holds copies of the first bay and of the builder, since the mesh is made
// later. Bays that are not built are skipped: the section from 20 makes 20, 21 and 22.
auto section(int firstBay, void (*build)(MeshBuilder&, Bay)) {
    return [=](MeshBuilder& mesh) {
        for (int index = firstBay; index < firstBay + kBaysPerSection; ++index) {
            if (Bay{index}.isBuilt()) build(mesh, {index});
        }
    };
}

}  // namespace

void addStands(SceneObject& stadium) {
    // One crowd picture serves all 12 sections.
    const Material crowd{.texture = paintTexture(paintCrowd, true), .shading = Shading::Unlit};
    for (int bay = 0; bay < kBays; bay += kBaysPerSection) {
        addPiece(stadium, "Crowd", crowd, section(bay, buildCrowd));
        addPiece(stadium, "Stand", {}, section(bay, buildStructure));
    }
}

}  // namespace cricket::ground
