#include "content/players/mesh/Parts.h"

namespace cricket::content {
namespace {

using namespace human;
using enum Detail;

// Strapped to the shin; the flap above the knee only half follows the thigh.
constexpr Section kBattingPad[] = {
    {{0.1F, 0.730F, 0.070F}, 0.034F, 0.030F, 0.004F, between(RightShin, RightThigh, 0.9F)},
    {{0.1F, 0.690F, 0.040F}, 0.080F, 0.072F, 0.010F, between(RightShin, RightThigh, 0.9F), Middle},
    {{0.1F, 0.585F, 0.018F}, 0.088F, 0.086F, 0.030F, between(RightShin, RightThigh, 0.75F), Near},
    {{0.1F, 0.520F, 0.010F}, 0.094F, 0.106F, 0.040F, between(RightShin, RightThigh, 0.35F)},
    {{0.1F, 0.445F, 0}, 0.090F, 0.098F, 0.084F, on(RightShin), Middle},
    {{0.1F, 0.280F, 0}, 0.084F, 0.090F, 0.084F, on(RightShin), Near},
    {{0.1F, 0.110F, 0}, 0.072F, 0.084F, 0.064F, on(RightShin)},
    {{0.1F, 0.095F, 0}, 0.044F, 0.054F, 0.036F, on(RightShin), Near},
};

// A keeper's pads stop at the knee, so that he can squat in them.
constexpr Section kKeepingPad[] = {
    {{0.1F, 0.610F, 0.050F}, 0.046F, 0.034F, 0.004F, between(RightShin, RightThigh, 0.75F)},
    {{0.1F, 0.575F, 0.020F}, 0.076F, 0.074F, 0.020F, between(RightShin, RightThigh, 0.7F), Near},
    {{0.1F, 0.510F, 0.010F}, 0.084F, 0.094F, 0.040F, between(RightShin, RightThigh, 0.3F), Middle},
    {{0.1F, 0.430F, 0}, 0.081F, 0.086F, 0.088F, on(RightShin)},
    {{0.1F, 0.120F, 0}, 0.066F, 0.076F, 0.066F, on(RightShin)},
    {{0.1F, 0.105F, 0}, 0.044F, 0.054F, 0.036F, on(RightShin), Near},
};

// About the bat's bone. The face is flat; the back rises to a spine that is deepest behind the sweet spot.
constexpr Section kBlade[] = {
    {{0, -kGripToShoulder + 0.035F, 0}, 0.016F, 0.015F, 0.015F, on(Bat), Middle},
    {{0, -kGripToShoulder - 0.015F, 0}, 0.052F, 0.013F, 0.020F, on(Bat)},
    {{0, -0.420F, 0}, 0.056F, 0.013F, 0.038F, on(Bat), Near},
    {{0, -kGripToSweetSpot - 0.030F, 0}, 0.057F, 0.013F, 0.052F, on(Bat), Middle},
    {{0, -kGripToBatToe + 0.012F, 0}, 0.056F, 0.012F, 0.018F, on(Bat)},
    {{0, -kGripToBatToe, 0}, 0.030F, 0, 0, on(Bat), Middle},
};

constexpr Section kHandle[] = {
    {{0, kGripToHandleTop, 0}, 0, 0, 0, on(Bat), Near},
    {{0, kGripToHandleTop - 0.003F, 0}, 0.019F, 0.019F, 0.019F, on(Bat)},
    {{0, -kGripToShoulder, 0}, 0.017F, 0.017F, 0.017F, on(Bat)},
};

}  // namespace

void addPad(Lofter& lofter, Gear gear) {
    constexpr Surface kPadding{Patch::Pad, {10, 6, 4}, 0.25F};
    if (gear == Gear::Batting) lofter.loft(kBattingPad, kPadding);
    if (gear == Gear::Keeping) lofter.loft(kKeepingPad, kPadding);
}

void addBat(Lofter& lofter) {
    const Transform grip{restPosition(Bat)};
    lofter.loft(kBlade, {Patch::Bat, {8, 8, 4}, 0.8F}, grip);
    lofter.loft(kHandle, {Patch::Secondary, {6, 4, 3}}, grip);
}

}  // namespace cricket::content
