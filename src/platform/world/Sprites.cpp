/*
 * Builds small meshes on the CPU for shadows, trails, particles and labels. Flat cards go through
 * `addCard`, while a trail becomes a strip of triangles turned toward the eye. The dot's alpha
 * falls to zero at the rim, so shadows and ribbons are widened by `kDotSpread` to look their
 * intended size.
 */
#include "platform/world/Sprites.h"

#include "engine/graphics/MeshBuilder.h"
#include "engine/time/Clock.h"

namespace cricket::platform {
namespace {

constexpr Color kShade{0.02F, 0.05F, 0.10F, 0.5F};
constexpr float kBlobLiftMetres = 0.015F;
/// The dot fades toward its rim, so it must be larger than what it stands for.
constexpr float kDotSpread = 1.25F;
/// How much longer than wide a player's blob is, away from the sun.
constexpr float kBlobStretch = 1.7F;

void addCard(MeshBuilder& builder, Vec3 centre, Vec3 halfRight, Vec3 halfUp) {
    builder.quad(centre - halfRight + halfUp, centre + halfRight + halfUp, centre + halfRight - halfUp,
                 centre - halfRight - halfUp);
}

/// A width in metres, held within the style's limits on the screen.
float onScreen(float metres, const Trail::Style& style, float heightPerMetre) {
    constexpr float kReferenceViewPixels = 720;
    // With `heightPerMetre` 0.05 a metre covers 36 pixels, so a minimum of 2 pixels widens a thin
    // trail to about 0.056 metres. The floor of 1e-6 avoids dividing by zero.
    const float metresPerPixel = 1 / std::max(heightPerMetre * kReferenceViewPixels, 1e-6F);
    if (style.maxPixels > 0) metres = std::min(metres, style.maxPixels * metresPerPixel);
    // Comes after the upper limit and so wins if the two conflict. A width of zero stays zero,
    // which lets a tail taper to nothing.
    if (style.minPixels > 0 && metres > 0) metres = std::max(metres, style.minPixels * metresPerPixel);
    return metres;
}

}  // namespace

TextureRef softDot() {
    return paintTexture([](Painter&) {
        constexpr int kSide = 64;
        constexpr float kMiddle = (kSide - 1) / 2.F;
        constexpr float kCore = 0.3F;
        Bitmap dot(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float fromCentre = glm::length(Vec2(x, y) - kMiddle) / kMiddle;
                dot.set(x, y, kWhite.withAlpha(1 - glm::smoothstep(kCore, 1.F, fromCentre)));
            }
        }
        return dot;
    });
}

Mesh blobShadows(std::span<const Sighting> sightings, Vec3 toSun) {
    const Vec3 along = directionOf({-toSun.x, 0, -toSun.z});
    const Vec3 across = glm::cross(kUp, along);
    MeshBuilder builder;
    builder.color = kShade;
    for (const Sighting& sighting : sightings) {
        const MeshRenderer& renderer = *sighting.renderer;
        if (sighting.inShadowMap || renderer.blobShadowRadius <= 0) continue;
        // A ball's shadow stays right under it, where it tells the eye the height, and grows when the ball does.
        const float radius =
            kDotSpread * std::max(renderer.blobShadowRadius, renderer.minPixels > 0 ? sighting.bounds.radius : 0);
        const float length = renderer.skinnedBy ? radius * kBlobStretch : radius;
        const Vec3 foot{sighting.bounds.centre.x, kBlobLiftMetres, sighting.bounds.centre.z};
        // For a radius of 0.5 a player's length is 0.85, and the card shifts 0.21 away from the
        // sun: it reaches 0.64 toward the sun and 1.06 away. Without a skeleton, length equals
        // radius and the shift is zero.
        addCard(builder, foot + along * (length - radius) * 0.6F, across * radius, along * length);
    }
    return builder.take();
}

Mesh ribbonOf(const Trail& trail, const View& view) {
    const auto& points = trail.points();
    const Trail::Style& style = trail.style;
    MeshBuilder builder;
    Vec3 side = view.right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 position = points[i].position;
        // Taken across both neighbours to smooth the bends; an end point stands in for its own
        // missing neighbour.
        const Vec3 heading = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 square = directionOf(glm::cross(heading, view.eye - position), side);
        // The cross product can flip its sign from one point to the next, which would twist the
        // ribbon, so it is kept on the previous point's side.
        side = glm::dot(square, side) < 0 ? -square : square;

        const float age = clamp01(clock().since(points[i].time) / style.seconds);
        const Vec3 halfWidth = side * (onScreen(kDotSpread * glm::mix(style.headWidth, style.tailWidth, age), style,
                                                view.heightPerMetre(position)) /
                                       2);
        const Color color = mix(style.headColor, style.tailColor, age);
        const auto left = builder.vertex({.position = position - halfWidth, .uv = {0, 0.5F}, .color = color});
        const auto right = builder.vertex({.position = position + halfWidth, .uv = {1, 0.5F}, .color = color});
        if (i == 0) continue;
        // Two vertices are added per point, so the previous pair lies two back: the second point
        // gives triangles 0, 1, 3 and 0, 3, 2.
        builder.triangle(left - 2, right - 2, right);
        builder.triangle(left - 2, right, left);
    }
    return builder.take();
}

Mesh specksOf(const Particles& particles, const View& view) {
    MeshBuilder builder;
    for (const auto& [position, size, color] : particles.specks()) {
        // A card's corners lie about 0.71 of `size` from its centre, so `size` as a radius
        // encloses it.
        if (!view.sees({position, size})) continue;
        builder.color = color;
        addCard(builder, position, view.right * (size / 2), view.up * (size / 2));
    }
    return builder.take();
}

Mesh plateOf(const WorldLabel& label, Vec2 inkSize) {
    const Transform world = label.object().world();
    // Ink 8 capitals wide at a height of 0.5 would take 4 metres; with a `maxWidth` of 3 it is
    // squeezed to 3, while its height stays as it was.
    const Vec2 half = Vec2{std::min(inkSize.x * label.height, label.maxWidth), inkSize.y * label.height} / 2.F;
    const Vec3 right = world.apply(kRight * half.x) - world.position;
    MeshBuilder builder;
    builder.color = label.color;
    // A mirrored transform would show the letters back to front, hence the turned `right`.
    addCard(builder, world.position, world.mirrored() ? -right : right, world.apply(kUp * half.y) - world.position);
    return builder.take();
}

}  // namespace cricket::platform
