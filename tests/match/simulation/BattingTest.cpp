/*
 * Checks the rules of batting as plain calculations, without a running match: which stroke answers
 * a swipe, how its timing is graded, how far the ball carries and where the computer aims. Inputs
 * are built by hand and passed straight to the simulation functions. Where a result is drawn at
 * random, the test repeats it and checks a range.
 */
#include <gmock/gmock.h>

#include "match/simulation/batting/ComputerBatting.h"
#include "match/simulation/batting/ShotOutcome.h"

namespace cricket::sim {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST(ShotChoice, FitsTheStrokeToDirectionLineAndLength) {
    struct Case {
        float swipe;
        bool lofted;
        BallReading ball;
        std::string_view clip;
    };
    constexpr BowlerKind kSpin = BowlerKind::Spin;
    // Several rows differ in one thing only, to show that it decides. At 180 the same ball gives
    // bt6OffDrive along the ground and bt6SquareCut when lofted. At 45 against spin, moving the
    // first figure of the ball from 0.17 to 0.3 turns bt6Sweep into paddleSweep.
    const Case cases[] = {
        {135, false, {0.6F, 12}, "bt6LateCut"},
        {135, false, {0, 15}, "bt6ReverseSweep"},
        {225, true, {0.5F, 15}, "Morvesh_QuennorShot"},
        {225, false, {0.3F, 15}, "bt6CoverDrive"},
        {45, true, {0, 15}, "Morvesh_Skyhoist"},
        {45, false, {0.17F, 16, 0, kSpin}, "bt6Sweep"},
        {45, false, {0.3F, 16, 0, kSpin}, "paddleSweep"},
        {315, true, {0.6F, 13}, "lowPullShot"},
        {315, false, {0, 12}, "backFootOnDrive_new"},
        {10, true, {-0.1F, 15, 0, kSpin}, "lowHookShot"},
        {350, false, {0.2F, 14}, "legGlanceYorkerLength_new"},
        {270, true, {0.2F, 14}, "loftStraightShortBall"},
        {180, false, {0.5F, 12}, "bt6OffDrive"},
        {180, true, {0.5F, 12}, "bt6SquareCut"},
        {90, false, {0.7F, 16, -0.7F}, "frontFootOffSideDefense"},
        {0, true, {0, 14}, "backFootDefenseHighBall"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(clipOf(chooseStroke(intentOf(sectorOf(each.swipe), each.lofted), each.ball).shot), each.clip);
    }
}

TEST(ShotTiming, AGoodShotKeepsThePaceOfThePerfectOneBeforeIt) {
    ShotTiming timing;
    // The order of the rows matters, because each grading is handed the timing before it. GOOD
    // expects the 1.5 of the PERFECT row above it, while LATE and TOO LATE after it show that the
    // pace isn't kept for them.
    for (const auto& [ballZ, grade, pace] : {std::tuple{-3.3F, "TOO EARLY", 1.F},
                                             {-2.F, "EARLY", 1.1F},
                                             {-1.F, "NICE TRY", 1.2F},
                                             {0.15F, "PERFECT", 1.5F},
                                             {1.F, "GOOD", 1.5F},
                                             {2.F, "LATE", 1.05F},
                                             {9.F, "TOO LATE", 1.F}}) {
        timing = gradeTiming(timing, timingNeedleAt(ballZ), 4);
        EXPECT_EQ(timing.grade, grade);
        EXPECT_EQ(timing.horizontalSpeedMultiplier, pace) << grade;
    }
}

float landsAfterMetres(Flight flight) {
    // Takes the horizontal speed as constant until the ball lands.
    return flight.secondsToLanding() * flight.horizontalSpeed;
}

TEST(ShotOutcome, CarriesAsFarAsStrokeAndTimingAllow) {
    struct Case {
        Strike strike;
        float shortest;
        float longest;
    };
    const Stroke loft{Shot::Morvesh_QuennorShot, true};
    // Against the perfect loft, mistiming costs 35 metres and Hard costs 10, at both ends of the
    // range. The last three rows allow a single distance, so nothing random may enter there.
    const Case cases[] = {
        {{.stroke = loft, .timing = {.perfectShot = true}, .byUser = true}, 95, 104},
        {{.stroke = loft, .timing = {.mistimedShot = true}, .byUser = true, .confidence = 10}, 60, 69},
        {{.stroke = loft, .timing = {.perfectShot = true}, .byUser = true, .difficulty = Difficulty::Hard}, 85, 94},
        {{.stroke = {Shot::bt6LateCut, true}, .confidence = 10}, 20, 20},
        {{.stroke = {Shot::bt6Defense}}, 3, 3},
        {{.stroke = {Shot::bt6SquareCut}}, 20, 20},
    };
    Random random{1};
    for (const Case& each : cases) {
        // Fifty draws for each case, as a single one could fall within the limits by luck.
        for (int ball = 0; ball < 50; ++ball) {
            const ShotOutcome shot = BallTiming(each.strike, {.position = {0, 1, 8}}, random);
            EXPECT_THAT(shot.firstBounceDistance, AllOf(Ge(each.shortest), Le(each.longest)));
            // The flight has to come down where the outcome says it does; the two are separate
            // values and could drift apart.
            EXPECT_NEAR(landsAfterMetres(shot.flight), shot.firstBounceDistance, 0.01F);
        }
    }
}

TEST(ShotOutcome, StaysRealFromAnyHeight) {
    Random random{1};
    // Starts on the ground, just above it, at bat height and far up, where a flight worked out
    // from the height could turn into a division by zero or the root of a negative number.
    for (const float height : {0.F, 0.05F, 2.2F, 30.F}) {
        for (const Shot shot : {Shot::bt6Defense, Shot::bt6LateCut, Shot::bt6CoverDrive}) {
            Flight flight = BallTiming({.stroke = {shot, true}}, {.position = {0, height, 8}}, random).flight;
            flight.advance(0.1F, [](Flight&) {});
            // One infinite or undefined coordinate makes the length so too, so this single check
            // covers all three.
            EXPECT_TRUE(std::isfinite(glm::length(flight.position))) << nameOf(shot) << " at " << height;
        }
    }
}

TEST(ComputerBatting, AimsAtAGapOrInATestMatchAtAFielder) {
    Random random{1};
    BattingSituation situation{.ball = {.crossingX = -0.3F}, .difficulty = Difficulty::Hard, .totalOvers = 5};
    // All the fielders stand on one spot 70 metres out, which leaves no one near enough to aim by.
    situation.fielders.fill({70, 0, 0});
    EXPECT_EQ(GetComputerBattingKeyInput(situation, random).AIBallAngle, std::nullopt) << "nobody in the ring";

    // About 28 metres out, at 45 degrees. The aim of 190 is well away from him, whereas the Test
    // match below aims at 45, straight at him.
    situation.fielders[0] = {20, 0, 20};
    const BattingPlan square = GetComputerBattingKeyInput(situation, random);
    EXPECT_EQ(square.AIBallAngle, 190);
    EXPECT_TRUE(square.intent.offSide);

    // The fielders and the ball stay as they were; the other hand turns the off side into the leg
    // side, and the free hit brings the loft.
    situation.hand = Hand::Left;
    situation.freeHit = true;
    EXPECT_EQ(GetComputerBattingKeyInput(situation, random).intent, (ShotIntent{.legSide = true, .lofted = true}));

    // The new value is complete before it is assigned, so the fielders can be taken from the old
    // one. Everything not named, such as the left hand and the free hit, returns to its default.
    situation = {.fielders = situation.fielders, .testMatch = true, .totalOvers = 90};
    for (int ball = 0; ball < 50; ++ball) {
        const BattingPlan plan = GetComputerBattingKeyInput(situation, random);
        // A plan without an angle passes as well: the test forbids any other aim, not the lack of
        // one.
        EXPECT_NEAR(plan.AIBallAngle.value_or(45), 45, 0.01F);
        EXPECT_FALSE(plan.intent.lofted) << "his loft meter is empty";
    }
}

}  // namespace
}  // namespace cricket::sim
