/*
 * Builds a hand, bare or gloved, from a palm, a thumb and fingers, or from a single mitten at the
 * far level. A glove is the same hand stretched and given another patch, with a cuff added. The
 * fingers overlap the palm, so the joints between the pieces need no stitching.
 */
#include "content/players/mesh/Parts.h"

// Modelled about the right wrist, with the palm facing -x and the thumb toward +z.
namespace cricket::content {
namespace {

using namespace human;
using enum Detail;

// What the hand is drawn with: a patch of the atlas and a stretch along x, y and z.
struct Covering {
    Patch patch;
    /// Thickness, length and breadth, against a bare hand's.
    Vec3 bulk;
};

constexpr Covering coveringFor(Gear gear) {
    switch (gear) {
        case Gear::Batting: return {Patch::Linen, {1.75F, 1.02F, 1.25F}};
        case Gear::Keeping: return {Patch::Secondary, {1.7F, 1.2F, 1.6F}};
        case Gear::None: break;
    }
    return {Patch::Skin, {1, 1, 1}};
}

// Its lower end, at -0.102, lies beyond the knuckles at -0.088, so the roots of the fingers stay
// buried in it.
constexpr Section kPalm[] = {
    {{0, 0.012F, 0}, 0.022F, 0.028F, 0.028F, between(RightForearm, RightHand, 0.3F)},
    {{0, -0.040F, 0}, 0.021F, 0.044F, 0.040F, on(RightHand), Near},
    {{0, -0.090F, 0}, 0.015F, 0.045F, 0.043F, on(RightHand)},
    {{0, -0.102F, 0}, 0.002F, 0.036F, 0.034F, on(RightHand), Near},
};

/// From afar the whole hand is one tapering piece.
constexpr Section kMitten[] = {
    {{0, 0.012F, 0}, 0.026F, 0.036F, 0.036F, on(RightHand)},
    {{0, -0.160F, 0}, 0.012F, 0.030F, 0.030F, on(RightHand)},
};

constexpr Section kCuff[] = {
    {{0, 0.072F, 0}, 0.034F, 0.040F, 0.040F, on(RightForearm)},
    {{0, 0.064F, 0}, 0.044F, 0.049F, 0.049F, on(RightForearm), Near},
    {{0, 0.002F, 0}, 0.041F, 0.044F, 0.044F, between(RightForearm, RightHand, 0.3F)},
};

struct Finger {
    /// Of the knuckle, from the middle of the hand toward the thumb.
    float offset;
    // From the knuckle to the tip.
    float length;
    float halfBreadth;
    human::Bone bone;
};

// Apart from the rest because it has a bone of its own and, in a batting glove, another patch.
constexpr Finger kIndex{0.033F, 0.086F, 0.0115F, RightIndex};
constexpr Finger kOtherFingers[] = {
    {0.011F, 0.092F, 0.0115F, RightFingers},
    {-0.011F, 0.086F, 0.0115F, RightFingers},
    {-0.032F, 0.070F, 0.0105F, RightFingers},
};
// Stands in for the three when seen from further off. They span 0.0225 to -0.0425; this one spans
// 0.025 to -0.047 and so covers them.
constexpr Finger kOtherFingersAsOne{-0.011F, 0.088F, 0.036F, RightFingers};

/// A finger has one joint, so it is modelled slightly bent.
void addFinger(Lofter& lofter, const Finger& finger, Patch patch, const Transform& hand) {
    constexpr float kKnuckle = -0.088F;
    const float z = finger.offset;
    const float half = finger.halfBreadth;
    // The centres drift from 0 to -0.015 in x, toward the palm, which gives the bend. The first
    // section is split evenly between hand and finger to soften the knuckle, and the last has no
    // width, which closes the tip.
    const Section sections[] = {
        {{0, kKnuckle + 0.004F, z}, 0.013F, half, half, between(RightHand, finger.bone, 0.5F)},
        {{-0.002F, kKnuckle - finger.length * 0.45F, z}, 0.012F, half, half, on(finger.bone), Near},
        {{-0.012F, kKnuckle - finger.length * 0.9F, z}, 0.009F, half * 0.85F, half * 0.85F, on(finger.bone)},
        {{-0.015F, kKnuckle - finger.length, z}, 0, 0, 0, on(finger.bone), Near},
    };
    lofter.loft(sections, {patch, {4, 3, 0}}, hand);
}

// Follows the hand's bone along its whole length, so it does not move when the fingers close.
void addThumb(Lofter& lofter, Patch patch, const Transform& hand) {
    constexpr Section kThumb[] = {
        {{-0.004F, -0.012F, 0.018F}, 0.016F, 0.016F, 0.016F, on(RightHand)},
        {{-0.014F, -0.058F, 0.048F}, 0.013F, 0.015F, 0.015F, on(RightHand)},
        {{-0.024F, -0.096F, 0.054F}, 0.010F, 0.011F, 0.011F, on(RightHand)},
        {{-0.027F, -0.106F, 0.054F}, 0, 0, 0, on(RightHand)},
    };
    lofter.loft(kThumb, {patch, {4, 0, 0}}, hand);
}

}  // namespace

void addHand(Lofter& lofter, Gear gear) {
    const Covering covering = coveringFor(gear);
    const Transform wrist{restPosition(RightHand)};
    // The stretch is applied about the wrist, so a longer glove still starts at the end of the
    // arm.
    const Transform hand{wrist.position, kNoRotation, covering.bulk};
    if (!lofter.shows(Middle)) {
        lofter.loft(kMitten, {covering.patch, {0, 0, 3}}, hand);
        return;
    }

    lofter.loft(kPalm, {covering.patch, {8, 4, 0}, 0.3F}, hand);
    addThumb(lofter, covering.patch, hand);
    addFinger(lofter, kIndex, gear == Gear::Batting ? Patch::Secondary : covering.patch, hand);
    if (lofter.shows(Near)) {
        for (const Finger& finger : kOtherFingers) addFinger(lofter, finger, covering.patch, hand);
    } else {
        // One broad finger replaces three at the middle level.
        addFinger(lofter, kOtherFingersAsOne, covering.patch, hand);
    }
    // Placed with the unstretched wrist, because its sizes are already those of a glove. The top
    // of a batting palm grows from 0.022 to 0.0385 in half thickness, still inside the cuff's
    // 0.041.
    if (gear != Gear::None) lofter.loft(kCuff, {Patch::Trim, {8, 5, 0}}, wrist);
}

}  // namespace cricket::content
