/*
 * Builds the skull, neck and nose, and adds hair and ears according to what is worn on top. The
 * pieces are separate shells that sink into each other, so their hidden ends are left inside the
 * skull or the shirt. Heights are those of the rest pose, from the crown at 1.820 to the chin at
 * 1.585.
 */
#include "content/players/mesh/Parts.h"

namespace cricket::content {
namespace {

using namespace human;
using enum Detail;

// The centres move forward to 0.046 toward the bottom, which brings the chin out in front of the
// neck.
constexpr Section kSkull[] = {
    {{0, 1.820F, 0}, 0, 0, 0, on(Head)},
    {{0, 1.808F, 0}, 0.046F, 0.056F, 0.060F, on(Head), Near},
    {{0, 1.772F, 0}, 0.074F, 0.090F, 0.092F, on(Head)},
    {{0, 1.726F, 0}, 0.080F, 0.100F, 0.100F, on(Head), Near},
    {{0, 1.704F, 0}, 0.079F, 0.095F, 0.097F, on(Head), Middle},
    {{0, 1.674F, 0}, 0.077F, 0.099F, 0.084F, on(Head), Near},
    {{0, 1.636F, 0.006F}, 0.070F, 0.094F, 0.068F, on(Head)},
    {{0, 1.606F, 0.020F}, 0.056F, 0.076F, 0.056F, on(Head), Near},
    {{0, 1.588F, 0.046F}, 0.032F, 0.044F, 0.046F, on(Head), Middle},
    {{0, 1.585F, 0.046F}, 0, 0, 0, on(Head)},
};

// The top follows the head and the bottom the chest, so the neck bends when the head turns. It
// ends at 1.536, below the shirt's upper edge at 1.570.
constexpr Section kNeck[] = {
    {{0, 1.660F, -0.010F}, 0.060F, 0.050F, 0.060F, on(Head)},
    {{0, 1.585F, -0.010F}, 0.052F, 0.054F, 0.050F, between(Neck, Head, 0.3F), Near},
    {{0, 1.536F, -0.008F}, 0.055F, 0.066F, 0.053F, on(Chest)},
};

// Has no depth behind its centres, which lie just under the surface of the face.
constexpr Section kNose[] = {
    {{0, 1.720F, 0.092F}, 0.006F, 0.007F, 0, on(Head)},
    {{0, 1.690F, 0.094F}, 0.012F, 0.018F, 0, on(Head)},
    {{0, 1.671F, 0.095F}, 0.019F, 0.026F, 0, on(Head)},
    {{0, 1.662F, 0.095F}, 0.012F, 0.004F, 0, on(Head)},
};

constexpr Section kEar[] = {
    {{0.086F, 1.722F, -0.014F}, 0, 0, 0, on(Head)},
    {{0.084F, 1.710F, -0.010F}, 0.009F, 0.013F, 0.017F, on(Head)},
    {{0.080F, 1.680F, -0.006F}, 0.008F, 0.011F, 0.012F, on(Head)},
    {{0.077F, 1.664F, -0.001F}, 0, 0, 0, on(Head)},
};

/// The hair above the ears, swept up at the front. The rest is cropped short enough to be painted on.
void addHair(Lofter& lofter) {
    constexpr Section kHair[] = {
        {{0, 1.834F, 0.016F}, 0, 0, 0, on(Head)},
        {{0, 1.826F, 0.008F}, 0.044F, 0.078F, 0.060F, on(Head), Middle},
        {{0, 1.802F, 0}, 0.069F, 0.102F, 0.085F, on(Head), Middle},
        {{0, 1.776F, 0}, 0.079F, 0.095F, 0.098F, on(Head), Near},
        {{0, 1.740F, -0.004F}, 0.078F, 0.078F, 0.096F, on(Head), Middle},
    };
    // The lowest section is only 0.078 deep in front, less than the skull there, so the hair dives
    // into the forehead and leaves a hairline.
    lofter.loft(kHair, {Patch::Hair, {16, 8, 0}, 0.12F});
}

}  // namespace

void addHead(Lofter& lofter, Headwear headwear) {
    lofter.loft(kSkull, {Patch::Head, {16, 8, 4}, 0.12F});
    lofter.loft(kNeck, {Patch::Skin, {8, 6, 3}, 0, 0.9F});
    lofter.loft(kNose, {Patch::Skin, {6, 0, 0}});
    // Hair would show through a cap: at 1.802 it reaches 0.102 forward and the cap's crown 0.096.
    if (headwear == Headwear::None) addHair(lofter);
    if (headwear == Headwear::Helmet) return;
    // The right side comes last, so the lofter is left unmirrored for what follows.
    for (const bool left : {true, false}) {
        lofter.setMirrored(left);
        lofter.loft(kEar, {Patch::Skin, {4, 0, 0}, 0, 0.93F});
    }
}

}  // namespace cricket::content
