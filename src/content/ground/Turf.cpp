#include "content/ground/GroundPlan.h"
#include "content/ground/Noise.h"
#include "content/ground/Scenery.h"

namespace cricket::ground {

namespace {

constexpr Color kGrass = rgb(0x5BA637);
constexpr Color kDryGrass = rgb(0x86B548);
constexpr Color kStraw = rgb(0xD9C08A);
constexpr Color kWorn = rgb(0xB3915F);
constexpr Color kPark = rgb(0x6A9A5C);

/// One light and one dark mown stripe.
constexpr float kMowingMetres = 11;
constexpr float kParkRadius = 420;

constexpr float kPitchWidth = 3.05F;
constexpr float kStumpsZ = 10;
constexpr float kPoppingCreaseZ = 8.8F;
constexpr float kReturnCreaseX = 1.32F;
constexpr float kPoppingCreaseHalfLength = 1.83F;
constexpr float kWideLineX = 0.89F;
constexpr float kRingRadius = 27.43F;
/// The painted pitch has a margin all round in which it fades into the grass.
constexpr Vec2 kPitchPicture{3.6F, 25};

Color grassAt(Vec2 uv) {
    // Half a stripe out of step, so that the pitch lies along the middle of one.
    const Vec2 mown = glm::clamp(Vec2{cosDeg(360 * uv.x), cosDeg(360 * uv.y)} * 30.F, -1.F, 1.F);
    const glm::ivec2 blade{uv * 1024.F};
    const float grain = 0.16F * (speckle(blade.x, blade.y) - 0.5F) + 0.14F * (blotches(uv, {150, 150}, 2) - 0.5F);
    const Color green = mix(kGrass, kDryGrass, 0.4F * blotches(uv, {7, 7}, 4));
    return green.shaded(0.96F + 0.035F * mown.x + 0.055F * mown.y + grain);
}

float patch(Vec2 place, Vec2 centre, Vec2 radii) {
    return 1 - glm::smoothstep(0.3F, 1.F, glm::length((place - centre) / radii));
}

/// Both ends wear alike: where the batsman stands, the bowlers' footholes and follow-through, and the good length.
float wearAt(Vec2 place) {
    const Vec2 end{std::abs(place.x), std::abs(place.y)};
    return patch(end, {0, 8.9F}, {0.9F, 0.9F}) + 0.8F * patch(end, {0.75F, 9.4F}, {0.45F, 1.6F}) +
           0.55F * patch(end, {0.85F, 6.6F}, {0.45F, 2.2F}) + 0.3F * patch(end, {0, 4.5F}, {0.6F, 2.5F});
}

Color pitchAt(Vec2 uv) {
    const Vec2 place = (uv - 0.5F) * kPitchPicture;
    const float rough = blotches(uv, {26, 110}, 3);
    const float rolled = blotches(uv, {22, 3}, 2);
    Color soil = mix(kStraw, kDryGrass, 0.32F * glm::smoothstep(0.45F, 0.8F, blotches(uv, {6, 9}, 4)));
    soil = mix(soil, kWorn, clamp01(wearAt(place) * (0.1F + 1.2F * rough)));

    const Vec2 inside = Vec2{kPitchWidth / 2, 11.6F} - glm::abs(place);
    const float edge = glm::smoothstep(-0.06F, 0.06F, inside.x + 0.08F * (rough - 0.5F)) *
                       glm::smoothstep(-0.6F, 0.5F, inside.y + 0.8F * (rolled - 0.5F));
    // Grit and dry grass roots, which the reviews' close cameras see; a few centimetres across.
    const float grit = 0.1F * (blotches(uv, {180, 1250}, 2) - 0.5F) + 0.06F * (blotches(uv, {520, 3600}, 1) - 0.5F);
    return soil.shaded(0.94F + 0.07F * rolled + 0.07F * rough + grit).withAlpha(edge);
}

void flatQuad(MeshBuilder& mesh, Vec2 centre, Vec2 size) {
    const auto corner = [&](float x, float z) { return Vec3{centre.x + x * size.x / 2, 0, centre.y + z * size.y / 2}; };
    mesh.quad(corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1));
}

void buildOutfield(MeshBuilder& mesh) {
    constexpr std::array kRadii{kConcourseRadius, kRopeRadius, 45.F, 0.F};
    constexpr std::array kBrightness{0.74F, 0.92F, 1.F, 1.03F};
    constexpr int kSides = 24;
    mesh.sheet(kSides, kRadii.size() - 1, [&](int side, int ring) {
        const Vec3 place = onBearing(360.F * static_cast<float>(side) / kSides, kRadii[ring]);
        return Vertex{
            .position = place, .uv = Vec2{place.x, place.z} / kMowingMetres, .color = kWhite.shaded(kBrightness[ring])};
    });
}

void buildPark(MeshBuilder& mesh) {
    constexpr std::array kProfile{Vec2{kParkRadius, -0.2F}, Vec2{kConcourseRadius - 3, -0.2F}};
    mesh.lathe(kProfile, 24);
}

/// The resting pitches on either side of today's.
void buildSquare(MeshBuilder& mesh) {
    constexpr std::array kDryness{0.2F, 0.36F, 0.16F, 0.27F, 0.F, 0.25F, 0.15F, 0.33F, 0.19F};
    for (float x = -4 * kPitchWidth; const float dryness : kDryness) {
        mesh.color = kStraw.withAlpha(dryness * 0.8F);
        if (dryness > 0) flatQuad(mesh, {x, 0}, {kPitchWidth, 23.2F});
        x += kPitchWidth;
    }
}

/// A little proud of the pitch, or the bowler's view would see them edge on and lose them.
void buildCreases(MeshBuilder& mesh) {
    constexpr float kPaint = 0.055F;
    constexpr float kProud = 0.022F;
    const auto line = [&](Vec2 from, Vec2 to) {
        const Vec2 middle = (from + to) / 2.F;
        const Vec2 size = glm::abs(to - from) + kPaint;
        mesh.box({middle.x, 0, middle.y}, {size.x, 2 * kProud, size.y});
    };
    for (const float end : {-1.F, 1.F}) {
        mesh.color = kWhite;
        line({-kPoppingCreaseHalfLength, end * kPoppingCreaseZ}, {kPoppingCreaseHalfLength, end * kPoppingCreaseZ});
        line({-kReturnCreaseX, end * kStumpsZ}, {kReturnCreaseX, end * kStumpsZ});
        for (const float side : {-1.F, 1.F}) {
            mesh.color = kWhite;
            line({side * kReturnCreaseX, end * kPoppingCreaseZ}, {side * kReturnCreaseX, end * (kStumpsZ + 1.2F)});
            mesh.color = rgb(0x5B8FE0);
            flatQuad(mesh, {side * kWideLineX, end * (kPoppingCreaseZ + kStumpsZ) / 2},
                     {0.03F, kStumpsZ - kPoppingCreaseZ});
        }
    }
}

/// Thirty yards from the middle stump at each end, joined by straight sides.
void buildRing(MeshBuilder& mesh) {
    constexpr int kDiscsPerEnd = 24;
    constexpr int kDiscsPerSide = 5;
    const auto disc = [&](Vec3 place) { mesh.disc(place, 0.36F, 10); };
    for (const float turn : {1.F, -1.F}) {
        for (int i = 0; i < kDiscsPerEnd; ++i) {
            disc(turn *
                 (onBearing(180.F * static_cast<float>(i) / kDiscsPerEnd - 90, kRingRadius) + kForward * kStumpsZ));
        }
        for (int i = 0; i < kDiscsPerSide; ++i) {
            disc(turn * Vec3{kRingRadius, 0, kStumpsZ * (1 - 2 * static_cast<float>(i) / kDiscsPerSide)});
        }
    }
}

}  // namespace

void addTurf(SceneObject& stadium) {
    const TextureRef grass = paintTexture([](Painter&) { return shade(1024, 1024, grassAt); }, true);
    // Fine enough for the reviews' cameras, which look at the ball on the pitch from a metre or two.
    const TextureRef pitch = paintTexture([](Painter&) { return shade(512, 2048, pitchAt); });

    addPiece(stadium, "Outfield", {.texture = grass, .receivesShadows = true}, buildOutfield);
    addPiece(stadium, "Park", {.color = kPark}, buildPark);
    addPiece(stadium, "Square", {.blend = Blend::Alpha, .receivesShadows = true, .decalLayer = 1}, buildSquare);
    addPiece(stadium, "Pitch", {.texture = pitch, .blend = Blend::Alpha, .receivesShadows = true, .decalLayer = 2},
             [](MeshBuilder& mesh) {
                 flatQuad(mesh, {0, 0}, kPitchPicture);
             });
    addPiece(stadium, "Creases", {.shading = Shading::Unlit, .decalLayer = 3}, buildCreases);
    // Painted white like the creases, so that from the stands they read as a line and not as litter in the shade.
    addPiece(stadium, "Ring", {.shading = Shading::Unlit, .decalLayer = 3}, buildRing);
}

}  // namespace cricket::ground
