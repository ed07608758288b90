/*
 * Holds the shapes of the shirt, collar, arm, trouser leg and shoe as stacks of cross-sections,
 * and hands them to a Lofter that skins them. Limbs are modelled for the right side; the caller
 * mirrors the lofter for the left. Sections near a joint are shared between two bones, so that the
 * cloth bends there instead of breaking.
 */
#include "content/players/mesh/Parts.h"

// Every table runs: centre, half width, front, back, bones, and the coarsest level that keeps the section.
namespace cricket::content {
namespace {

using namespace human;
using enum Detail;

constexpr Section kShirt[] = {
    {{0, 1.570F, -0.014F}, 0.054F, 0.040F, 0.054F, on(Chest)},
    {{0, 1.542F, -0.010F}, 0.116F, 0.062F, 0.072F, on(Chest), Middle},
    {{0, 1.502F, -0.004F}, 0.196F, 0.078F, 0.088F, on(Chest)},
    {{0, 1.440F, 0}, 0.204F, 0.112F, 0.112F, on(Chest), Middle},
    {{0, 1.340F, 0}, 0.182F, 0.130F, 0.116F, on(Chest)},
    {{0, 1.230F, 0}, 0.164F, 0.118F, 0.104F, between(Spine, Chest, 0.55F), Near},
    {{0, 1.130F, 0}, 0.154F, 0.110F, 0.096F, between(Pelvis, Spine, 0.8F), Middle},
    {{0, 1.045F, 0}, 0.161F, 0.112F, 0.106F, between(Pelvis, Spine, 0.2F), Near},
    {{0, 0.990F, 0}, 0.170F, 0.112F, 0.120F, on(Pelvis)},
};

// Down the elbow the forearm's share grows from 0.12 through 0.5 to 0.95, which spreads the bend
// over three sections. The small step in at 1.268, from 0.050 to 0.046, forms the lip of a short
// sleeve. The first section has no width and closes the shoulder.
constexpr Section kArm[] = {
    {{0.176F, 1.514F, 0}, 0, 0, 0, on(RightUpperArm)},
    {{0.186F, 1.498F, 0}, 0.046F, 0.050F, 0.050F, on(RightUpperArm), Middle},
    {{0.196F, 1.456F, 0}, 0.062F, 0.068F, 0.068F, on(RightUpperArm)},
    {{0.203F, 1.385F, 0}, 0.059F, 0.065F, 0.065F, on(RightUpperArm), Near},
    {{0.204F, 1.272F, 0}, 0.050F, 0.058F, 0.056F, on(RightUpperArm), Middle},
    {{0.202F, 1.268F, 0}, 0.046F, 0.054F, 0.051F, on(RightUpperArm), Near},
    {{0.200F, 1.210F, 0}, 0.040F, 0.042F, 0.044F, between(RightUpperArm, RightForearm, 0.12F), Near},
    {{0.200F, 1.170F, 0}, 0.040F, 0.038F, 0.048F, between(RightUpperArm, RightForearm, 0.5F)},
    {{0.200F, 1.110F, 0}, 0.042F, 0.047F, 0.045F, between(RightUpperArm, RightForearm, 0.95F), Middle},
    {{0.200F, 1.000F, 0}, 0.031F, 0.037F, 0.035F, on(RightForearm), Near},
    {{0.200F, 0.900F, 0}, 0.022F, 0.029F, 0.029F, between(RightForearm, RightHand, 0.3F)},
};

// Each trouser leg rises to the waist, so that the two of them make the seat.
constexpr Section kTrouserLeg[] = {
    {{0.052F, 1.030F, 0}, 0.096F, 0.094F, 0.094F, on(Pelvis)},
    {{0.074F, 0.940F, 0}, 0.100F, 0.100F, 0.126F, between(Pelvis, RightThigh, 0.35F), Middle},
    {{0.092F, 0.850F, 0}, 0.094F, 0.100F, 0.110F, between(Pelvis, RightThigh, 0.85F)},
    {{0.100F, 0.720F, 0}, 0.083F, 0.094F, 0.086F, on(RightThigh), Near},
    {{0.100F, 0.585F, 0}, 0.067F, 0.074F, 0.068F, between(RightThigh, RightShin, 0.08F), Middle},
    {{0.100F, 0.520F, 0}, 0.063F, 0.078F, 0.060F, between(RightThigh, RightShin, 0.5F)},
    {{0.100F, 0.455F, 0}, 0.061F, 0.062F, 0.068F, between(RightThigh, RightShin, 0.95F), Middle},
    {{0.100F, 0.360F, 0}, 0.061F, 0.056F, 0.076F, on(RightShin), Near},
    {{0.100F, 0.200F, 0}, 0.049F, 0.050F, 0.055F, on(RightShin), Near},
    {{0.100F, 0.085F, 0}, 0.045F, 0.054F, 0.050F, between(RightShin, RightFoot, 0.3F)},
};

// Modelled standing on its heel with the laces to the back, then laid flat.
constexpr Section kShoe[] = {
    {{0, kAnkleToToe + 0.005F, -0.020F}, 0, 0, 0, on(RightFoot)},
    {{0, 0.188F, -0.018F}, 0.029F, 0.014F, 0.020F, on(RightFoot), Middle},
    {{0, 0.135F, -0.022F}, 0.048F, 0.022F, 0.032F, on(RightFoot), Near},
    {{0, 0.045F, -0.034F}, 0.046F, 0.034F, 0.062F, on(RightFoot)},
    {{0, -0.052F, -0.036F}, 0.039F, 0.036F, 0.062F, on(RightFoot), Middle},
    {{0, -kAnkleToHeel, -0.030F}, 0, 0, 0, on(RightFoot)},
};

/// Stands up behind the neck and falls open to two points on the chest.
void addCollar(Lofter& lofter) {
    // The collar is a surface between two rings: the fold at the neck and the wider, lower edge
    // that lies on the shirt.
    constexpr Section kFold{{0, 1.594F, -0.010F}, 0.060F, 0.072F, 0.060F, on(Chest)};
    constexpr Section kEdge{{0, 1.553F, -0.010F}, 0.094F, 0.110F, 0.082F, on(Chest)};
    constexpr float kDropAtFront = 0.050F;
    lofter.shell(Chest, {Patch::Trim, {12, 6, 0}}, {1, 1, 0}, [&](float across, float down) {
        // Degrees run round the neck from the front. The gap is 12 degrees to each side at the
        // fold and 28 at the edge, and across sweeps the long way, round the back.
        const float opening = glm::mix(12.F, 28.F, down);
        const float degrees = glm::mix(opening, 360 - opening, across);
        // The front hangs lowest: at the edge's 28 degrees the drop is 0.05 * 0.88 * 0.88, about
        // 0.039. The max() keeps the back level, since squaring a negative cosine would lower it
        // too.
        const float drop = kDropAtFront * std::pow(std::max(0.F, cosDeg(degrees)), 2.F);
        return glm::mix(kFold.pointAt(degrees), kEdge.pointAt(degrees), down) - kUp * drop;
    });
}

}  // namespace

void addTorso(Lofter& lofter) {
    lofter.loft(kShirt, {Patch::Shirt, {16, 10, 6}, 0.3F});
    addCollar(lofter);
}

void addArm(Lofter& lofter) {
    lofter.loft(kArm, {Patch::Arm, {10, 6, 4}});
}

void addLeg(Lofter& lofter) {
    // The top section is centred at 0.052 with a half width of 0.096, so it reaches 0.044 past the
    // middle and overlaps its mirror image. By 0.720 the inner side is at 0.017 and the legs are
    // apart. The waist, at 1.030, is hidden inside the shirt, which hangs to 0.990.
    lofter.loft(kTrouserLeg, {Patch::Leg, {12, 8, 4}});
    // The turn sends the shoe's length forward and its front face down. Between the rounded toe
    // and heel, centre and front add up to 0, as in -0.034 + 0.034, which puts the sole at height
    // 0. For that reason only x is taken from the foot's bone.
    lofter.loft(kShoe, {Patch::Shoe, {8, 4, 4}, 0.55F}, {{restPosition(RightFoot).x, 0, 0}, fromEuler({90, 0, 0})});
}

}  // namespace cricket::content
