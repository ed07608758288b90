/*
 * Bowls several hundred balls in the nets and checks what happens at the rope: whether a hit
 * counts four or six, how the boards and the crowd stop the ball, and which distances are shown
 * for a six. The hits are simulated once, on first use, and shared by all the tests, which judge
 * them from the ball's position at each step. Since a sampled path can't settle close calls, those
 * are skipped, and minimum counts make sure that enough hits remain to prove something.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "Nets.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/field/Markers.h"

namespace cricket {
namespace {

using markers::boundaryFenceHeight;
using markers::groundBannerRadius;
using markers::groundRadius;

/// The path is sampled once a step, so a landing or a carry read from it is out by up to a step's travel.
constexpr float kSampledMetres = 1.5F;

float fromCentre(Vec3 at) {
    return groundDistance(at, markers::groundCenterPoint);
}

/// A struck ball that reached the rope, as it was seen from the bat to the booking.
struct HitToTheRope {
    int runs = 0;
    std::vector<Vec3> flight;  ///< From the first step after the bat met it.
    std::vector<int> sixDistances;

    float fromCentreAt(std::size_t step) const { return fromCentre(flight[step]); }
    // A bounce may fall between two samples, so the lowest point counts too: with heights 0.4, 0.1
    // and 0.3 the middle step is a landing. It reads the steps on both sides, so the step can be
    // neither the first nor the last.
    bool landsAt(std::size_t step) const {
        const float height = flight[step].y;
        return height <= markers::ballRadius || (height < flight[step - 1].y && height <= flight[step + 1].y);
    }
    // Gives the last step if the ball never came down.
    std::size_t firstLanding() const {
        std::size_t step = 1;
        while (step + 1 < flight.size() && !landsAt(step)) ++step;
        return step;
    }
    // The first step beyond the rope, or the last step if none is.
    std::size_t atTheRope() const {
        std::size_t step = 0;
        while (step + 1 < flight.size() && fromCentreAt(step) <= groundRadius) ++step;
        return step;
    }
    // Movement over the ground during the step that ends here; it needs a step before it, so 0
    // isn't allowed.
    Vec3 travelIn(std::size_t step) const { return sim::onGround(flight[step]) - sim::onGround(flight[step - 1]); }
    /// The first step after the rope at whose end the ball was set on a new pace or heading.
    std::optional<std::size_t> turnedOrSlowed() const {
        // Starts at 1 at the earliest, because travelIn looks one step back.
        for (std::size_t step = std::max(atTheRope(), std::size_t{1}); step + 1 < flight.size(); ++step) {
            const Vec3 before = travelIn(step);
            const Vec3 after = travelIn(step + 1);
            // A change of pace by more than a tenth, or a turn of more than about 8 degrees, whose
            // cosine is 0.99. Anything less passes for ordinary flight.
            if (std::abs(glm::length(after) / glm::length(before) - 1) > 0.1F ||
                glm::dot(glm::normalize(after), glm::normalize(before)) < 0.99F) {
                return step;
            }
        }
        return std::nullopt;
    }
    float paceKeptAt(std::size_t step) const { return glm::length(travelIn(step + 1)) / glm::length(travelIn(step)); }
};

/// Shots of every kind, to every part of the ground, of which those that reached the rope.
const std::vector<HitToTheRope>& hitsToTheRope() {
    // Built on the first call and kept, so whichever test comes first pays for the 600 balls and
    // the others see the same hits.
    static const std::vector<HitToTheRope> hits = [] {
        std::vector<HitToTheRope> reached;
        Nets nets{4};
        Random random{13};
        std::vector<Vec3> flight;
        nets.onStep = [&] {
            // Leaves out the run-up, the delivery and any step after the ball has been put away.
            if (nets.match().contact() == Contact::Bat && nets.field().ball->activeSelf()) {
                flight.push_back(nets.match().ballPosition());
            }
        };
        for (int ball = 0; ball < 600; ++ball) {
            // The step callback fills this one vector for every ball, so it is emptied before each
            // and copied into the hit below.
            flight.clear();
            const BallPlan plan{.batting = Side::User,
                                .bowling = Side::Computer,
                                .swipe = Swipe{random.uniform(0, 360), random.chance(0.6F)}};
            const BallReport report = nets.bowl(plan);
            // Three steps are the least that the methods above need, with one before and one
            // after.
            if (report.result.isBoundary && flight.size() > 2)
                reached.push_back({report.result.runsScored, flight, report.sixDistances});
        }
        return reached;
    }();
    return hits;
}

TEST(Boundaries, ASixIsABallThatCrossesTheRopeBeforeItFirstComesDown) {
    constexpr int kBouncesBeforeRolling = 4;
    int foursBouncedOver = 0;
    for (const HitToTheRope& hit : hitsToTheRope()) {
        const std::size_t landed = hit.firstLanding();
        const std::size_t rope = hit.atTheRope();
        // Skips hits where rope and landing are at most one step apart: 40 and 41 can't be told
        // apart, 40 and 43 can.
        if (landed + 1 >= rope && rope + 1 >= landed) continue;  // Too close to tell from steps.
        EXPECT_EQ(hit.runs, rope < landed ? 6 : 4) << "first came down " << hit.fromCentreAt(landed) << " m out";
        if (rope < landed) continue;
        // A rolling ball lies at its radius and would count as landing at every step, so only
        // bounces seen above that height count. Here the landing is before the rope, so the range
        // runs forwards.
        const auto landings = std::ranges::count_if(std::views::iota(landed, rope), [&](std::size_t step) {
            return hit.flight[step].y > markers::ballRadius && hit.landsAt(step);
        });
        // Four bounces or more are taken as a ball that rolled over.
        if (landings < kBouncesBeforeRolling) ++foursBouncedOver;
    }
    EXPECT_GE(foursBouncedOver, 2) << "too few fours that bounced over the rope, rather than rolled";
}

TEST(Boundaries, TheBoardsTurnBackALowBallAtAFifthOfItsPaceAndAHighOneFliesOn) {
    constexpr float kPaceKept = 0.2F;
    constexpr float kDeepInTheCrowd = groundRadius + 15;
    int turnedBack = 0;
    int clearedTheFence = 0;
    for (const HitToTheRope& hit : hitsToTheRope()) {
        const std::optional<std::size_t> changed = hit.turnedOrSlowed();
        // An assertion and not an expectation, because the lines below read the value.
        ASSERT_TRUE(changed) << "a ball went on beyond the rope unchecked";
        const Vec3 before = glm::normalize(hit.travelIn(*changed));
        const Vec3 after = glm::normalize(hit.travelIn(*changed + 1));
        EXPECT_NEAR(hit.paceKeptAt(*changed), kPaceKept, 0.01F);
        // A change inside the ring of the boards means that they stopped the ball; one beyond it
        // means that the ball went over them.
        if (hit.fromCentreAt(*changed) < groundBannerRadius) {
            ++turnedBack;
            EXPECT_LE(hit.flight[*changed].y, boundaryFenceHeight);
            // Compared with the reversed heading, so a ball sent straight back measures 0 degrees.
            // Rounding can lift the product just above 1, where acos has no result, hence the
            // minimum.
            EXPECT_LE(glm::degrees(std::acos(std::min(glm::dot(after, -before), 1.F))), 20.5F);
        } else {
            ++clearedTheFence;
            EXPECT_GT(hit.fromCentreAt(*changed), kDeepInTheCrowd);
            // The ball in the crowd loses pace but keeps its heading, to within about 2.6 degrees.
            EXPECT_GT(glm::dot(after, before), 0.999F);
        }
    }
    // Without these a run in which one of the two cases never came up would pass unnoticed.
    EXPECT_GT(turnedBack, 10);
    EXPECT_GT(clearedTheFence, 10);
}

TEST(SixDistance, CountsUpEveryMetreOfABigCarryFromThirtyOne) {
    constexpr float kBigCarry = groundBannerRadius;
    constexpr int kCountsFrom = 31;
    int shown = 0;
    for (const HitToTheRope& hit : hitsToTheRope()) {
        // A ball that hits the boards on the full never shows how far it would have carried.
        const std::size_t landed = hit.firstLanding();
        if (const auto changed = hit.turnedOrSlowed(); changed && *changed < landed) continue;
        const float carry = groundDistance(hit.flight.front(), hit.flight[landed]);
        // The carry is known only to within a step's travel, so close to the limit it can't say
        // whether a distance was due.
        if (std::abs(carry - kBigCarry) < kSampledMetres) continue;
        EXPECT_EQ(!hit.sixDistances.empty(), carry > kBigCarry) << "carried " << carry << " m";
        if (hit.sixDistances.empty()) continue;
        ++shown;
        EXPECT_EQ(hit.sixDistances.front(), kCountsFrom);
        for (std::size_t at = 1; at < hit.sixDistances.size(); ++at) {
            EXPECT_EQ(hit.sixDistances[at], hit.sixDistances[at - 1] + 1);
        }
        float farthest = 0;
        for (const Vec3 at : hit.flight) farthest = std::max(farthest, fromCentre(at));
        // The count ends at the carry or at the ball's greatest distance from the centre,
        // whichever is less. A carry of 90 with the ball never more than 84 from the centre should
        // end near 84.
        EXPECT_NEAR(hit.sixDistances.back(), std::min(farthest, carry), kSampledMetres);
    }
    EXPECT_GT(shown, 10);
}

}  // namespace
}  // namespace cricket
