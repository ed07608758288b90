/*
 * Builds three stumps and two bails as one skinned mesh with a bone for each piece, and animates
 * the ways they can be broken. Each row of a table of blows becomes one clip, which works out its
 * pose from the elapsed time alone and so keeps no state between samples. The resting places come
 * from one function shared by skeleton, mesh and clips. The order of the pieces must likewise
 * agree between the enum, the table, the bones and the skin.
 */
#include "content/ground/Props.h"
#include "content/ground/Scenery.h"

namespace cricket {

namespace {

constexpr float kStumpHeight = 0.71F;
constexpr float kStumpRadius = 0.021F;
constexpr float kStumpSpacing = 0.094F;
constexpr float kGravity = 9.8F;
constexpr float kClipSeconds = 1.6F;

enum Piece : std::uint8_t { OffStump, MidStump, LegStump, OffBail, LegBail, PieceCount };

/// What a blow does to one piece, with +z away from the pitch.
struct Knock {
    /// The speed it leaves with. A stump that isn't thrown upward stays in the ground.
    Vec3 velocity{0};
    /// How far it tips toward `heading`. A piece that flies must end flat: an odd number of right angles for a stump.
    float turnDegrees = 0;
    // In degrees: 0 tips it toward +z, 90 toward +x and 180 back toward the pitch.
    float heading = 0;
};

struct Breakage {
    const char* name;
    std::array<Knock, PieceCount> pieces;
};

constexpr Knock kStands{};
constexpr Knock leans(float degrees, float heading) {
    return {.turnDegrees = degrees, .heading = heading};
}
// The 630 degrees are seven right angles, so the stump ends flat. The heading follows the sideways
// speed: -1.1 gives -13.2 degrees, a slight tilt to the side it flies to.
constexpr Knock cartwheels(float sideways) {
    return {{sideways, 3.1F, 4.6F}, 630, sideways * 12};
}
// Two full turns bring a bail down lying as it started. `up` must not be 0, or afterKnock would
// treat the bail as a leaning stump.
constexpr Knock bail(float sideways, float up, float away) {
    return {{sideways, up, away}, 720, 70};
}

constexpr Breakage kBreakages[] = {
    {"idle", {}},
    {"fastOffStump", {cartwheels(-1.1F), leans(5, 20), kStands, bail(-1.2F, 3.6F, 3), bail(0.5F, 2.2F, 1.4F)}},
    {"fastMidStump", {leans(7, -60), cartwheels(0.2F), leans(7, 60), bail(-1.1F, 3.8F, 2.6F), bail(1, 3.3F, 3.1F)}},
    {"fastLegStump", {kStands, leans(5, -20), cartwheels(1.1F), bail(-0.5F, 2.2F, 1.4F), bail(1.2F, 3.6F, 3)}},
    {"spinOffStump", {leans(27, -25), kStands, kStands, bail(-0.7F, 2.2F, 1.2F), bail(0.2F, 1.1F, 0.5F)}},
    {"spinMidStump", {kStands, leans(30, 8), kStands, bail(-0.6F, 2.1F, 1), bail(0.6F, 1.8F, 1.2F)}},
    {"spinLegStump", {kStands, kStands, leans(27, 25), bail(-0.2F, 1.1F, 0.5F), bail(0.7F, 2.2F, 1.2F)}},
    {"allThreeStumps",
     {leans(42, -45), cartwheels(-0.3F), leans(36, 50), bail(-1.6F, 3.9F, 2.4F), bail(1.5F, 3.5F, 2.9F)}},
    // Broken by hand: from behind, from in front, and from either side.
    {"legSideStumping", {kStands, leans(9, 190), leans(20, 165), bail(-0.5F, 2, -1.1F), bail(0.6F, 2.5F, -1.4F)}},
    {"offSideStumping", {leans(20, -15), leans(9, 10), kStands, bail(-0.6F, 2.5F, 1.4F), bail(0.5F, 2, 1.1F)}},
    {"fielderRunoutIn",
     {leans(12, 130), leans(18, 120), leans(28, 110), bail(1.2F, 2.2F, -0.6F), bail(1.8F, 2.7F, -0.3F)}},
    {"fielderRunoutAway",
     {leans(28, 250), leans(18, 240), leans(12, 230), bail(-1.8F, 2.7F, -0.3F), bail(-1.2F, 2.2F, -0.6F)}},
};

/// Every piece's bone is at its middle.
Vec3 restOf(int piece) {
    if (piece < OffBail) return {kStumpSpacing * static_cast<float>(piece - MidStump), kStumpHeight / 2, 0};
    return {kStumpSpacing * (piece == OffBail ? -0.5F : 0.5F), kStumpHeight + 0.008F, 0};
}

Transform afterKnock(Vec3 rest, const Knock& knock, float seconds) {
    const Vec3 axis{cosDeg(knock.heading), 0, -sinDeg(knock.heading)};
    if (knock.velocity.y == 0) {
        constexpr float kLeanSeconds = 0.16F;
        const Quat lean = turnAbout(axis, knock.turnDegrees * eased(Ease::OutBack, seconds / kLeanSeconds));
        // The turn is about the foot, so the bone at the middle has to move with it: a 30 degree
        // lean lowers it from 0.355 to 0.307 and shifts it 0.178 along the heading.
        return {Vec3{rest.x, 0, 0} + lean * Vec3{0, rest.y, 0}, lean};
    }
    const float rise = knock.velocity.y;
    // The positive root of rest.y + rise * t - kGravity * t * t / 2 = kStumpRadius, when the
    // middle comes down to lying height. A cartwheeling stump, rising at 3.1 from 0.355, takes
    // about 0.73 s.
    const float flightSeconds = (rise + std::sqrt(rise * rise + 2 * kGravity * (rest.y - kStumpRadius))) / kGravity;
    // Time stops at landing, so a piece stays where it fell, and the turn below, spread over the
    // flight, completes at that same moment.
    const float flown = std::min(seconds, flightSeconds);
    return {rest + knock.velocity * flown - kUp * (kGravity * flown * flown / 2),
            turnAbout(axis, knock.turnDegrees * flown / flightSeconds)};
}

class BreakageClip final : public Clip {
public:
    explicit BreakageClip(const Breakage& breakage) : Clip({breakage.name, kClipSeconds}), breakage_(breakage) {}

    void sample(float seconds, const std::optional<Vec3>& /*reach*/, Pose& pose) const override {
        for (int piece = 0; piece < PieceCount; ++piece) {
            pose[piece] = afterKnock(restOf(piece), breakage_.pieces[piece], seconds);
        }
    }

private:
    const Breakage& breakage_;
};

std::shared_ptr<const ClipLibrary> stumpClips() {
    std::vector<Bone> bones;
    for (const char* name : {"OffStump", "MidStump", "LegStump", "OffBail", "LegBail"}) {
        // The size before the push is the new bone's index. It must equal the bone's Piece,
        // because sample writes the pose by that number.
        bones.push_back({.name = name, .rest = {restOf(static_cast<int>(bones.size()))}});
    }
    auto library = std::make_shared<ClipLibrary>(Skeleton{std::move(bones)});
    for (const Breakage& breakage : kBreakages) library->add(std::make_unique<BreakageClip>(breakage));
    return library;
}

void buildStumps(MeshBuilder& mesh) {
    constexpr Color kWood = rgb(0xFFF6DC).shaded(1.15F);
    constexpr Color kBand = rgb(0xFF4D3A);
    for (std::uint8_t piece = 0; piece < PieceCount; ++piece) {
        mesh.skin = {{piece, piece}};
        const Vec3 middle = restOf(piece);
        const auto length = [&](float from, float to, Color color, float topRadius = kStumpRadius) {
            mesh.color = color;
            mesh.tube({middle.x, from, 0}, {middle.x, to, 0}, kStumpRadius, topRadius, 7);
        };
        if (piece < OffBail) {
            length(0, 0.3F, kWood);
            length(0.3F, 0.52F, rgb(0x1B3478));
            length(0.52F, kStumpHeight - 0.012F, kWood);
            length(kStumpHeight - 0.012F, kStumpHeight, kWood, 0);
        } else {
            mesh.color = kBand;
            mesh.ellipsoid(middle, {kStumpSpacing / 2, 0.013F, 0.013F}, 6, 4);
        }
    }
}

}  // namespace

Animator& addStumps(Scene& scene, std::string name, float z) {
    SceneObject& stumps = scene.create(std::move(name), {0, 0, z});
    // The clips throw pieces toward +z, so the set at negative z is mirrored to make that lead
    // away from the pitch there too.
    stumps.setLocalScale({1, 1, z < 0 ? -1 : 1});
    auto& animator = stumps.add<Animator>(stumpClips());
    auto& renderer = stumps.add<MeshRenderer>(ground::model(buildStumps), Material{.gloss = 0.3F});
    renderer.skinnedBy = animator;
    renderer.boundsBone = MidStump;
    // Wide enough for the scattered pieces even when the middle stump, which carries the bounds,
    // is the one that flies: about 3.3 m, at 4.6 for 0.73 s.
    renderer.boundsRadius = 6;
    renderer.castsShadow = true;
    return animator;
}

}  // namespace cricket
