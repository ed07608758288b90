#pragma once

#include <functional>
#include <span>

#include "content/motion/HumanBones.h"
#include "content/players/paint/Atlas.h"
#include "engine/graphics/MeshBuilder.h"

namespace cricket::content {

enum class Detail { Near, Middle, Far };

/// A number of sides or rows at each level of detail; 0 leaves the piece out.
struct Count {
    int near = 0;
    int middle = 0;
    int far = 0;
};

constexpr Skin on(human::Bone bone) {
    return {{static_cast<std::uint8_t>(bone), static_cast<std::uint8_t>(bone)}, 0};
}
constexpr Skin between(human::Bone first, human::Bone second, float secondWeight) {
    return {{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)}, secondWeight};
}

/// A level cut through a limb, in metres: an oval that may reach further to the front than to the back.
struct Section {
    Vec3 centre;
    float halfWidth;
    float front;
    float back;
    Skin skin;
    /// The coarsest level that still has it.
    Detail keptTo = Detail::Far;

    /// 0 degrees is straight ahead and 90 is toward -x.
    Vec3 pointAt(float degrees, float squareness = 0) const;
};

struct Surface {
    Patch patch;
    Count sides;
    /// From 0, an oval, to 1, with the corners of a box.
    float squareness = 0;
    /// Darkens the patch's colours.
    float shade = 1;
};

/// Stretches a skin over cross-sections, at one level of detail.
class Lofter {
public:
    explicit Lofter(Detail detail) : detail_(detail) {}

    /// While set, whatever is modelled on the right side goes to the left side's place and bones.
    void setMirrored(bool mirrored) { mirrored_ = mirrored; }

    /// Enlarges whatever follows, about a point on the figure's middle line.
    void setScale(float scale, Vec3 about) { builder_.placement = {about * (1 - scale), kNoRotation, Vec3{scale}}; }

    /// Sections run from the top down, and the patch's picture is spread evenly over their height.
    void loft(std::span<const Section> sections, const Surface& surface, const Transform& placement = {});
    /// A rigid sheet. Seen from outside, `across` runs from 0 to 1 rightward and `down` from 0 to 1 downward.
    void shell(human::Bone bone, const Surface& surface, Count rows,
               const std::function<Vec3(float across, float down)>& point);
    /// A rigid rod along a level arc or any other gentle curve, `along` running from 0 to 1.
    void wire(human::Bone bone, Patch patch, float radius, Count pieces, const std::function<Vec3(float along)>& point);

    bool shows(Detail keptTo) const { return detail_ <= keptTo; }
    Mesh take() { return builder_.take(); }

private:
    int pick(Count count) const;
    void sheet(int columns, int rows, const Surface& surface,
               const std::function<Vertex(float across, int row)>& point);

    Detail detail_;
    bool mirrored_ = false;
    MeshBuilder builder_;
};

}  // namespace cricket::content
