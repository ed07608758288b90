/*
 * Turns cross-sections and curves into grids of skinned vertices, for one level of detail and one
 * side of the body. The three public builders differ in how they find a point: wire goes through
 * shell, and both shell and loft end in sheet, which sets the builder's picture area and colour
 * and walks the grid. Mirroring is done there alone, so the formulas handed in describe the right
 * side throughout.
 */
#include "content/players/mesh/Lofter.h"

#include <vector>

namespace cricket::content {
namespace {

/// How much further a box's corner lies than the oval inside it.
constexpr float kCornerReach = 0.414F;

// Moves a right bone by the distance between the two hands or the two feet, so the left bones must
// be numbered in the same order as the right. A bone outside both ranges comes back unchanged.
std::uint8_t leftCounterpart(std::uint8_t bone) {
    using namespace human;
    if (bone >= RightUpperArm && bone <= RightIndex) return static_cast<std::uint8_t>(bone - RightHand + LeftHand);
    if (bone >= RightThigh && bone <= RightFoot) return static_cast<std::uint8_t>(bone - RightFoot + LeftFoot);
    return bone;
}

float fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

Vertex vertexAt(Vec3 position, Vec2 uv, Skin skin) {
    return {.position = position, .normal = kUp, .uv = uv, .color = kWhite, .skin = skin};
}

}  // namespace

Vec3 Section::pointAt(float degrees, float squareness) const {
    const float side = sinDeg(degrees);
    const float ahead = cosDeg(degrees);
    // This is 0 at the front, sides and back, and 1 or -1 halfway between. At 45 degrees and
    // squareness 1 the reach is 1.414, and 1.414 x 0.707 puts the point on the box's corner.
    const float diagonal = 2 * side * ahead;
    const float reach = 1 + squareness * kCornerReach * diagonal * diagonal;
    return centre + reach * Vec3{-side * halfWidth, 0, ahead * (ahead > 0 ? front : back)};
}

void Lofter::loft(std::span<const Section> sections, const Surface& surface, const Transform& placement) {
    std::vector<Section> kept;
    for (const Section& section : sections) {
        if (shows(section.keptTo)) kept.push_back(section);
    }
    // Taken from the full list, which must not be empty, so that dropping a section at a coarser
    // level doesn't shift the picture.
    const float top = sections.front().centre.y;
    const float bottom = sections.back().centre.y;
    // Fewer than two kept sections leave no row to build, and sheet then returns at once.
    sheet(pick(surface.sides), static_cast<int>(kept.size()) - 1, surface, [&](float across, int row) {
        const Section& section = kept[static_cast<std::size_t>(row)];
        const Vec3 point = section.pointAt((across - 0.5F) * 360, surface.squareness);
        return vertexAt(placement.apply(point), {across, progressBetween(top, bottom, section.centre.y)}, section.skin);
    });
}

void Lofter::shell(human::Bone bone, const Surface& surface, Count rows,
                   const std::function<Vec3(float across, float down)>& point) {
    sheet(pick(surface.sides), pick(rows), surface, [&](float across, int row) {
        const float down = fraction(row, pick(rows));
        return vertexAt(point(across, down), {across, down}, on(bone));
    });
}

void Lofter::wire(human::Bone bone, Patch patch, float radius, Count pieces,
                  const std::function<Vec3(float along)>& point) {
    constexpr float kNudge = 0.01F;
    shell(bone, {patch, {3, 3, 3}}, pieces, [&](float around, float along) {
        // The direction comes from a point on either side, so the curve is also asked for values
        // from about -0.01 to 1.01 and must run on smoothly past its ends.
        const Quat heading = lookRotation(point(along + kNudge) - point(along - kNudge));
        return point(along) + heading * Vec3{sinDeg(around * 360), cosDeg(around * 360), 0} * radius;
    });
}

int Lofter::pick(Count count) const {
    switch (detail_) {
        case Detail::Near: return count.near;
        case Detail::Middle: return count.middle;
        case Detail::Far: break;
    }
    return count.far;
}

void Lofter::sheet(int columns, int rows, const Surface& surface,
                   const std::function<Vertex(float across, int row)>& point) {
    // Besides leaving the piece out, this keeps the divisions in fraction from ever having 0
    // steps.
    if (columns <= 0 || rows <= 0) return;
    builder_.uvArea = areaOf(surface.patch);
    builder_.color = kWhite.shaded(surface.shade);
    builder_.sheet(columns, rows, [&](int column, int row) {
        if (!mirrored_) return point(fraction(column, columns), row);
        // Taking the columns backwards keeps the mirror image facing outward.
        Vertex vertex = point(fraction(columns - column, columns), row);
        vertex.position.x = -vertex.position.x;
        for (auto& bone : vertex.skin.bones) bone = leftCounterpart(bone);
        return vertex;
    });
}

}  // namespace cricket::content
