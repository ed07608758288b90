/*
 * Builds the cap, the sun hat and the helmet in the head bone's space, each from simple surfaces
 * laid over one another. Lofts serve for round shapes, shells for surfaces given by a formula, and
 * wires for the grille. Cap and helmet share one peak, which is fitted to a section just inside
 * the crown so that no gap shows at its root. Undersides are separate surfaces that run back from
 * the outer edge.
 */
#include "content/players/mesh/Parts.h"

namespace cricket::content {
namespace {

using namespace human;
using enum Detail;

/// A peak that grows out of the front of `band`, with a darker underside.
void addPeak(Lofter& lofter, const Section& band, float length, Patch patch) {
    constexpr float kHalfSpanDegrees = 68;
    constexpr float kDroopPerMetre = 0.22F;
    const auto point = [&](float across, float out) {
        // From -1 at one corner of the peak to 1 at the other.
        const float side = across * 2 - 1;
        // Full length in the middle, still 97% of it at side 0.5, and nothing at the corners,
        // where the peak meets the band.
        const float reach = length * out * std::sqrt(1 - side * side * side * side);
        // The droop grows with the reach and doubles toward the sides, which curves the peak. In
        // the middle of a cap's, 0.072 * 0.22 lowers the edge by about 0.016.
        return band.pointAt(side * kHalfSpanDegrees) + Vec3{0, -reach * kDroopPerMetre * (1 + side * side), reach};
    };
    lofter.shell(Head, {patch, {8, 4, 2}, 0, 0.8F}, {1, 1, 1}, point);
    // Runs from the tip back to the band, the opposite way to the top, so that it faces down. It
    // shares the top's outer edge and ends 0.008 below it at the band.
    lofter.shell(Head, {patch, {8, 4, 0}, 0, 0.5F}, {1, 1, 0},
                 [&](float across, float in) { return point(across, 1 - in) - kUp * (0.008F * in); });
}

void addCap(Lofter& lofter) {
    constexpr Section kCrown[] = {
        {{0, 1.838F, 0}, 0, 0, 0, on(Head)},
        {{0, 1.828F, 0}, 0.048F, 0.064F, 0.060F, on(Head), Near},
        {{0, 1.802F, 0}, 0.075F, 0.096F, 0.092F, on(Head)},
        {{0, 1.748F, 0}, 0.087F, 0.107F, 0.108F, on(Head)},
    };
    lofter.loft(kCrown, {Patch::Primary, {12, 8, 4}, 0.12F});
    addPeak(lofter, {{0, 1.752F, 0}, 0.086F, 0.104F, 0, on(Head)}, 0.072F, Patch::Secondary);
}

void addSunHat(Lofter& lofter) {
    constexpr Section kCrown[] = {
        {{0, 1.852F, 0}, 0, 0, 0, on(Head)},
        {{0, 1.848F, 0}, 0.064F, 0.080F, 0.080F, on(Head)},
        {{0, 1.828F, 0}, 0.080F, 0.097F, 0.097F, on(Head), Near},
        {{0, 1.756F, 0}, 0.089F, 0.108F, 0.108F, on(Head)},
    };
    constexpr Section kBand[] = {
        {{0, 1.790F, 0}, 0.088F, 0.106F, 0.106F, on(Head)},
        {{0, 1.756F, 0}, 0.092F, 0.111F, 0.111F, on(Head)},
    };
    constexpr Section kBrim[] = {
        {{0, 1.768F, 0}, 0.084F, 0.102F, 0.102F, on(Head)},
        {{0, 1.738F, 0}, 0.158F, 0.170F, 0.176F, on(Head)},
    };
    // Starts on the brim's own outer edge, so the two meet without a gap, and runs inward to face
    // down.
    constexpr Section kUnderBrim[] = {kBrim[1], {{0, 1.760F, 0}, 0.070F, 0.086F, 0.086F, on(Head)}};
    lofter.loft(kCrown, {Patch::Linen, {14, 8, 5}});
    lofter.loft(kBand, {Patch::Trim, {14, 8, 0}});
    lofter.loft(kBrim, {Patch::Linen, {14, 8, 5}});
    lofter.loft(kUnderBrim, {Patch::Linen, {14, 8, 0}, 0, 0.8F});
}

/// Level with the brow in front, and down over the ears and the nape behind.
Vec3 helmetShellAt(float across, float down) {
    constexpr Section kWidest{{0, 1.738F, -0.004F}, 0.104F, 0.122F, 0.124F, on(Head)};
    constexpr float kDomeHeight = 0.116F;
    // The seam, where across is 0 and 1, lies at the nape; 0.5 is straight ahead.
    const float degrees = (across - 0.5F) * 360;
    // How far from the crown the shell comes down: 84 degrees in front, 124 from 80 degrees round
    // to the back, and 104 halfway through the change, at 65.
    const float rimDegrees = glm::mix(84.F, 124.F, glm::smoothstep(50.F, 80.F, std::abs(degrees)));
    const float fromCrown = down * rimDegrees;
    // A power below 1 makes the dome fuller than a plain ellipse: at 30 degrees from the crown it
    // is 0.57 of full width instead of 0.5. The angle stays within 0 to 124, so the sine is never
    // negative, which pow() needs here.
    const float spread = std::pow(sinDeg(fromCrown), 0.8F);
    // At the rim this gives about 1.750 at the brow and 1.673 at the nape.
    return glm::mix(kWidest.centre, kWidest.pointAt(degrees), spread) + kUp * (kDomeHeight * cosDeg(fromCrown));
}

void addGrille(Lofter& lofter) {
    constexpr float kHalfSpanDegrees = 100;
    constexpr float kHingeHeight = 1.690F;
    constexpr Section kBars[] = {
        {{0, 1.676F, 0}, 0.106F, 0.152F, 0.1F, on(Head), Middle},
        {{0, 1.630F, 0}, 0.104F, 0.150F, 0.1F, on(Head), Near},
        {{0, 1.580F, 0}, 0.100F, 0.134F, 0.1F, on(Head), Middle},
    };
    // The bars fan out from a hinge at each ear.
    const auto onBar = [](const Section& bar, float degrees) {
        Vec3 point = bar.pointAt(degrees);
        // Nothing changes in the middle of a bar, while its ends move 70% of the way to the hinge:
        // the lowest rises from 1.580 to 1.657. Squaring keeps the pull small across the face and
        // equal on both sides.
        point.y = glm::mix(point.y, kHingeHeight, 0.7F * std::pow(degrees / kHalfSpanDegrees, 2.F));
        return point;
    };
    // Thicker from further off, where fewer bars are drawn.
    const float radius = lofter.shows(Near) ? 0.0045F : 0.007F;
    for (const Section& bar : kBars) {
        if (!lofter.shows(bar.keptTo)) continue;
        lofter.wire(Head, Patch::Steel, radius, {8, 4, 0},
                    [&](float along) { return onBar(bar, (along * 2 - 1) * kHalfSpanDegrees); });
    }
    for (const float degrees : {-23.F, 23.F}) {
        lofter.wire(Head, Patch::Steel, radius, {2, 0, 0}, [&](float along) {
            // An upright has two straight halves that meet on the middle bar at along 0.5. Past
            // that point this value overshoots and is not used.
            const Vec3 upper = glm::mix(onBar(kBars[0], degrees), onBar(kBars[1], degrees), along * 2);
            return along <= 0.5F ? upper : glm::mix(onBar(kBars[1], degrees), onBar(kBars[2], degrees), along * 2 - 1);
        });
    }
}

void addHelmet(Lofter& lofter) {
    lofter.shell(Head, {Patch::Primary, {20, 10, 4}, 0, 0.8F}, {6, 3, 2}, helmetShellAt);
    // The padding, which closes the gap between the rim and the head.
    lofter.shell(Head, {Patch::Steel, {20, 0, 0}, 0, 0.15F}, {1, 0, 0}, [](float across, float in) {
        // Starts on the rim and draws x and z in to 0.6 of their size while the height stays,
        // which makes a ledge toward the head.
        return helmetShellAt(across, 1) * glm::mix(Vec3{1}, Vec3{0.6F, 1, 0.6F}, in);
    });
    addPeak(lofter, {{0, 1.754F, -0.004F}, 0.102F, 0.119F, 0, on(Head)}, 0.056F, Patch::Primary);
    addGrille(lofter);
}

}  // namespace

void addHeadwear(Lofter& lofter, Headwear headwear) {
    switch (headwear) {
        case Headwear::None: break;
        case Headwear::Cap: addCap(lofter); break;
        case Headwear::Helmet: addHelmet(lofter); break;
        case Headwear::SunHat: addSunHat(lofter); break;
    }
}

}  // namespace cricket::content
