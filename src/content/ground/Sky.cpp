/*
 * Paints a strip of sky and wraps it round the inside of a dome. For each pixel the height in the
 * picture becomes an elevation, which picks a blue; clouds are mixed over that, and near the
 * horizon a city and woods over the clouds. The dome maps the same range of elevations back to the
 * picture, so the two must share their limits. The noise tiles sideways, which lets the strip
 * repeat without a seam.
 */
#include "content/ground/GroundPlan.h"
#include "content/ground/Noise.h"
#include "content/ground/Scenery.h"

namespace cricket::ground {

namespace {

constexpr float kDomeRadius = 400;
/// The picture goes round the dome this many times, and covers these elevations; above them the sky is plain.
constexpr int kTurns = 3;
constexpr float kTopDegrees = 50;
constexpr float kBottomDegrees = -4;
constexpr float kSkylineDegrees = 7;

constexpr Color kZenith = rgb(0x2F7CDC);
constexpr Color kHorizon = rgb(0xC9E4F7);
constexpr Color kCloudLit = rgb(0xFFFFFF);
constexpr Color kCloudShade = rgb(0xC3D3E8);
constexpr Color kCity = rgb(0xA3BDD6);
constexpr Color kWoods = rgb(0x6E9C7C);

float cloudDepth(Vec2 uv) {
    // Clouds crowd together and flatten toward the horizon.
    return blotches({uv.x, uv.y * uv.y}, {9, 9}, 5);
}

Color withClouds(Color sky, Vec2 uv, float elevation) {
    const float depth = cloudDepth(uv);
    const float cover = glm::smoothstep(0.55F, 0.64F, depth);
    // Clear sky leaves early and saves the second cloud sample.
    if (cover == 0) return sky;
    // Compares with a point slightly higher up, since v grows downward. More cloud above means
    // that this is an underside: a difference of 0.05 gives 0.65 shade, and -0.05 gives none.
    const float underside = clamp01(0.3F + 7 * (cloudDepth(uv - Vec2{0, 0.014F}) - depth));
    // Clouds fade out from 36 to 50 degrees, so that none is cut off where the plain sky begins,
    // and also from 8 down to 1 near the horizon.
    const float band = progressBetween(1, 8, elevation) * progressBetween(kTopDegrees, kTopDegrees - 14, elevation);
    return mix(sky, mix(kCloudLit, kCloudShade, underside), cover * band * 0.95F);
}

Color withSkyline(Color sky, float across, float elevation) {
    const auto below = [elevation](float top) { return progressBetween(top + 0.08F, top - 0.08F, elevation); };
    const int block = static_cast<int>(across * 110);
    const float downtown = glm::smoothstep(0.3F, 0.8F, blotches({across, 0}, {5, 1}));
    const Color tower = mix(kCity, kHorizon, 0.45F * speckle(block, 1));
    // Towers reach at most 1 + 5.5 = 6.5 degrees, plus 0.08 of soft edge. That stays under the 7
    // degrees above which `skyAt` skips the skyline, so raising one limit means checking the
    // other.
    const Color withCity = mix(sky, tower, below(1 + (kSkylineDegrees - 1.5F) * downtown * speckle(block, 0)));
    // Mixed last, so that the woods stand in front of the city.
    return mix(withCity, mix(kWoods, kHorizon, 0.25F), below(0.2F + 1.1F * blotches({across, 0}, {60, 1}, 3)));
}

Color skyAt(Vec2 uv) {
    const float elevation = glm::mix(kTopDegrees, kBottomDegrees, uv.y);
    // The root brings the blue in early: at 12.5 degrees, a quarter of the way up, the mix is
    // already half zenith.
    const float height = std::sqrt(progressBetween(0, kTopDegrees, elevation));
    const Color sky = withClouds(mix(kHorizon, kZenith, height), uv, elevation);
    return elevation < kSkylineDegrees ? withSkyline(sky, uv.x, elevation) : sky;
}

void buildDome(MeshBuilder& mesh) {
    constexpr int kColumns = 24;
    constexpr std::array kElevations{90.F, kTopDegrees, 25.F, 10.F, kBottomDegrees, -40.F};
    mesh.sheet(kColumns, kElevations.size() - 1, [&](int column, int row) {
        // The last column repeats the first position with the texture at 3 instead of 0, so the
        // picture runs on across the join. That needs a whole number of turns.
        const float turn = static_cast<float>(column) / kColumns;
        const float elevation = kElevations[row];
        // Short of the picture's edges, where its top and bottom would bleed into each other.
        const float down = glm::mix(0.01F, 0.99F, progressBetween(kTopDegrees, kBottomDegrees, elevation));
        return Vertex{.position = onBearing(360 * turn, cosDeg(elevation), sinDeg(elevation)) * kDomeRadius,
                      .uv = {turn * kTurns, down}};
    });
}

}  // namespace

void addSky(SceneObject& stadium) {
    const auto paint = [](Painter&) { return shade(1536, 640, skyAt); };
    addPiece(stadium, "Sky", {.texture = paintTexture(paint, true), .shading = Shading::Sky}, buildDome);
}

}  // namespace cricket::ground
