/*
 * Bowls whole balls through Nets::bowl and judges them by the BallReport that comes back: result,
 * contact, sounds, commentary and path. A test describes its ball in a BallPlan, or draws one from
 * anyBall with a seeded Random, and may set onStep to watch what the report does not hold. A free
 * hit lives on in the match between balls, so the tests about it bowl a no-ball first and then
 * their own ball on the same Nets. The tests on random balls assert bounds or kinds of result, not
 * exact counts, and can be lengthened through ballsToBowl.
 */
#include <cstdlib>
#include <map>
#include <ranges>
#include <set>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "Nets.h"
#include "data/storage/StoredKeys.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "match/simulation/field/Markers.h"

namespace cricket {
namespace {

// The order of the checks decides the name. A run out comes before other wickets, and wickets
// before unfair balls, so a run out off a no-ball is tallied as a run out. A fair ball with extras
// is "byes" even if runs were scored as well.
std::string kindOf(const BallReport& ball) {
    const BallResult& result = ball.result;
    if (result.wicketType == WicketType::RunOut) return fmt::format("run out {}", result.catcherID);
    if (result.isWicket == 1) return fmt::format("wicket {}", static_cast<int>(result.wicketType));
    if (result.validBall == 0) return result.canCountBall == 1 ? "no-ball" : "wide";
    return result.extraRun > 0 ? "byes" : fmt::format("{} runs", result.runsScored);
}

/// A long run for measuring rates can be asked for through NETS_BALLS; the suite bowls a slice.
int ballsToBowl(int slice) {
    const char* asked = std::getenv("NETS_BALLS");
    // Text that is not a number reads as 0 and is raised to 1, so the rates are never divided by
    // zero.
    return asked ? std::max(std::atoi(asked), 1) : slice;
}

std::set<std::string> kindsIn(const std::map<std::string, int>& tally) {
    std::set<std::string> kinds;
    for (const auto& [kind, count] : tally) kinds.insert(kind);
    return kinds;
}

void printRates(const std::map<std::string, int>& tally, int balls) {
    for (const auto& [kind, count] : tally) {
        fmt::print("{:>10}: {:6} ({:.2f} in 100)\n", kind, count, 100.0 * count / balls);
    }
}

TEST(Deliveries, EveryBallEndsOnceAndEveryKindOfResultArises) {
    Nets nets;
    Random random{7};
    std::map<std::string, int> seen;
    const int balls = ballsToBowl(4000);
    // Two innings make a match; at five overs of six balls, for example, that is 60 balls between
    // resets of the edge count.
    const int ballsPerMatch = 2 * GameController::match.totalOvers * kBallsPerOver;
    for (int index = 0; index < balls; ++index) {
        if (index % kBallsPerOver == 0) nets.match().NewOver();
        // A match allows the keeper only a few thin edges, and the nets are one long match: end it as often as a
        // real one ends, or every edge behind is spent in the first few overs of the sample.
        if (index % ballsPerMatch == 0) preferences().deleteKey(keyWithMode("perMatchEdgeCount"));
        GameController::setup.difficultyMode = static_cast<Difficulty>(index % 3);
        GameController::delivery.canShowReplay = random.chance(0.2F);
        nets.skipsReplays = random.chance(0.5F);
        const BallPlan plan = anyBall(random);
        const BallReport ball = nets.bowl(plan);

        // These are ASSERTs so that the test stops at the first bad ball. Later balls are bowled
        // in the same match and would only report what that one left behind.
        ASSERT_EQ(ball.postings, 1) << "ball " << index;
        ASSERT_TRUE(ball.finite) << "ball " << index;
        ASSERT_EQ(clock().timeScale(), 1) << "ball " << index;
        // Off a no-ball or on a free hit, a run out is the one way to lose a wicket.
        if (ball.result.isWicket == 1 && (plan.overstep || ball.freeHit)) {
            ASSERT_EQ(ball.result.wicketType, WicketType::RunOut) << "ball " << index;
        }
        ++seen[kindOf(ball)];
        // A free hit is tallied on top of the ball's own kind, so the printed rates can add up to
        // more than 100.
        if (ball.freeHit) ++seen["free hit"];
    }
    printRates(seen, balls);
    // A superset is enough: a kind that is not listed, such as 5 runs, may turn up without failing
    // the test.
    EXPECT_THAT(kindsIn(seen), testing::IsSupersetOf({"0 runs", "1 runs", "2 runs", "3 runs", "4 runs", "6 runs",
                                                      "wide", "no-ball", "free hit", "byes", "wicket 1", "wicket 2",
                                                      "wicket 3", "wicket 5", "wicket 6", "run out 0", "run out 1"}));
}

TEST(Deliveries, AWellTimedShotMeetsTheBallOnTheBlade) {
    Nets nets;
    Random random{3};
    float gap = -1;
    nets.onStep = [&] {
        // The gap is taken on the first step that shows contact with the bat and then kept,
        // because the ball flies away from the blade afterwards. The value -1 means not yet
        // measured, and is put back before every ball.
        if (gap >= 0 || nets.match().contact() != Contact::Bat) return;
        gap = glm::distance(nets.match().ballPosition(), nets.field().striker.batSweetSpot->position());
    };
    int middled = 0;
    const int balls = ballsToBowl(300);
    for (int index = 0; index < balls; ++index) {
        BallPlan plan = anyBall(random);
        plan.batting = Side::User;
        plan.bowling = Side::Computer;
        plan.shuffle = 0;
        plan.swipe = Swipe{random.uniform(0, 360), random.chance(0.5F)};
        gap = -1;
        if (nets.bowl(plan).contact == Contact::Bat && gap < 0.25F) ++middled;
    }
    fmt::print("middled {} of {}\n", middled, balls);
    EXPECT_GE(middled, balls * 9 / 10);
}

// Four types, two sides, four pairings of arm and hand and four lengths make 128 balls, all
// pitched on the middle line. No plan has a swipe, which is why the stroke reported must be the
// leave.
TEST(Deliveries, AStraightBallLeftAloneHitsPadOrStumps) {
    Nets nets;
    for (const BowlingType type :
         {BowlingType::Fast, BowlingType::Medium, BowlingType::OffSpin, BowlingType::LegSpin}) {
        for (const StumpSide side : {StumpSide::Left, StumpSide::Right}) {
            for (const auto& [arm, hand] : {std::pair{Hand::Right, Hand::Right},
                                            {Hand::Left, Hand::Left},
                                            {Hand::Right, Hand::Left},
                                            {Hand::Left, Hand::Right}}) {
                for (const float length : {7.5F, 8.5F, 9.5F, 11.F}) {
                    const BallReport ball =
                        nets.bowl({.type = type, .arm = arm, .hand = hand, .side = side, .spot = Vec2{0, length}});
                    EXPECT_THAT(ball.contact, testing::AnyOf(Contact::Pad, Contact::Stumps))
                        << length << " m, " << static_cast<int>(type) << ", side " << static_cast<int>(side);
                    EXPECT_EQ(ball.shot, "bt6Leave");
                }
            }
        }
    }
}

TEST(Deliveries, TheComputerBowlsOneToEightWidesInAHundred) {
    // Played at, a wide ball is often reached; left alone, each one is called. Both must stay in bounds.
    for (const bool playsAtIt : {true, false}) {
        Nets nets;
        // Both passes start from the same seed, so that they differ in whether the batsman keeps
        // his swipe rather than in the plans drawn.
        Random random{5};
        int wides = 0;
        const int balls = ballsToBowl(1000);
        for (int index = 0; index < balls; ++index) {
            if (index % kBallsPerOver == 0) nets.match().NewOver();
            BallPlan plan = anyBall(random);
            plan.batting = Side::User;
            plan.bowling = Side::Computer;
            plan.shuffle = 0;
            if (!playsAtIt) plan.swipe.reset();
            wides += nets.bowl(plan).wide ? 1 : 0;
        }
        fmt::print("wides {} of {}, {}\n", wides, balls, playsAtIt ? "played at" : "left alone");
        // For the usual slice of 1000 balls this allows 10 to 80 wides.
        EXPECT_GE(wides, balls / 100) << playsAtIt;
        EXPECT_LE(wides, balls * 8 / 100) << playsAtIt;
    }
}

TEST(Deliveries, WhatBeatsTheKeeperRunsAwayForExtras) {
    Nets nets;
    const BallPlan downLeg{.swing = 4, .spot = Vec2{0.85F, 2}};
    // Five is the one run of penalty plus four for reaching the rope.
    EXPECT_EQ(nets.bowl(downLeg).result, (BallResult{.validBall = 0, .canCountBall = 0, .extraRun = 5}));
    EXPECT_TRUE(nets.match().keeperMissedTheBall());

    // The no-ball gives the same result as the wide, field for field, so the scorer can tell them
    // apart only by overStepBall, checked below.
    BallPlan offANoBall = downLeg;
    offANoBall.overstep = true;
    EXPECT_EQ(nets.bowl(offANoBall).result, (BallResult{.validBall = 0, .canCountBall = 0, .extraRun = 5}));
    EXPECT_TRUE(nets.match().overStepBall()) << "the scorer counts the five as no-balls, not wides";

    // Nobody fields a ball that beat the keeper: it comes back off the boards and dies away inside the rope, while
    // the umpire signals and long before the user leaves a scorecard.
    constexpr float kSecondsLeftLying = 90;
    const std::vector<Vec3> toTheRope = nets.bowl(downLeg).path;
    const float nearestTheBoards = std::ranges::max(
        toTheRope | std::views::transform([](Vec3 at) { return groundDistance(at, markers::groundCenterPoint); }));
    // The ball must really have come within a metre of the boards; otherwise the loop below would
    // compare it with a limit that says nothing about them.
    EXPECT_GT(nearestTheBoards, markers::groundBannerRadius - 1);
    for (int step = 0; step < kSecondsLeftLying / kStepSeconds; ++step) {
        nets.game.step();
        ASSERT_LT(groundDistance(nets.match().ballPosition(), markers::groundCenterPoint), nearestTheBoards)
            << "through the boards " << step * kStepSeconds << " s after the booking";
    }
    const Vec3 lies = nets.match().ballPosition();
    EXPECT_LT(groundDistance(lies, markers::groundCenterPoint), markers::groundRadius);
    nets.game.run(1);
    // The comparison is exact, so a ball still creeping by a fraction of a millimetre fails. It
    // has to have been brought fully to rest.
    EXPECT_EQ(nets.match().ballPosition(), lies) << "still rolling";
}

TEST(Deliveries, AFreeHitOutlastsWidesAndEndsWithTheNextFairBall) {
    Nets nets;
    const BallPlan yorker{.spot = Vec2{-0.05F, 9}};
    BallPlan noBall = yorker;
    noBall.overstep = true;

    const BallResult reprieve = nets.bowl(noBall).result;
    EXPECT_EQ(reprieve, (BallResult{.validBall = 0, .extraRun = 1}));
    // The wide comes between the no-ball and the free hit. It must not use the free hit up, as the
    // flag on the next report shows.
    EXPECT_TRUE(nets.bowl({.spot = Vec2{0.6F, 8}}).wide);

    const BallReport freeHit = nets.bowl(yorker);
    EXPECT_TRUE(freeHit.freeHit);
    EXPECT_EQ(freeHit.contact, Contact::Stumps);
    // The ball hits the stumps, yet the result is that of a plain dot ball. The same yorker on the
    // next line does take the wicket, so it was the free hit that spared him.
    EXPECT_EQ(freeHit.result, BallResult{});
    EXPECT_EQ(nets.bowl(yorker).result.wicketType, WicketType::Bowled);
}

/// To the deep fielder at long leg, for as many as the batsmen dare.
BallPlan glance(int runs) {
    return {.spot = Vec2{0, 7}, .swipe = Swipe{45, false, -2}, .runs = runs};
}

TEST(Deliveries, AFreeHitEndsWithItsBallHoweverThatBallEnds) {
    const BallPlan yorker{.spot = Vec2{-0.05F, 9}};
    const BallPlan straightDrive{.spot = Vec2{0, 7}, .swipe = Swipe{270, true}};
    // Bowled and not out, a single, and a four.
    for (const auto& [freeHit, runs] : {std::pair{yorker, 0}, {glance(1), 1}, {straightDrive, 4}}) {
        Nets nets;
        BallPlan noBall = yorker;
        noBall.overstep = true;
        nets.bowl(noBall);
        const BallReport taken = nets.bowl(freeHit);
        ASSERT_TRUE(taken.freeHit);
        // The expected result follows from the runs alone: only the four is a boundary, and the
        // yorker that hits the stumps counts as a fair ball with 0 runs and no wicket.
        EXPECT_EQ(taken.result,
                  (BallResult{.validBall = 1, .canCountBall = 1, .runsScored = runs, .isBoundary = runs == 4}));
        // The flag must be down as soon as the ball is booked, before the next one is bowled.
        EXPECT_FALSE(nets.match().lineFreeHit());

        const BallReport next = nets.bowl(yorker);
        EXPECT_FALSE(next.freeHit);
        EXPECT_EQ(next.result.wicketType, WicketType::Bowled) << "a lawful wicket stands after " << runs;
    }
}

TEST(Deliveries, OnAFreeHitAnAppealForLegBeforeIsTurnedDownAndOffAnOverstepTheNoBallIsCalled) {
    // Left alone, it strikes the right-hander's pad in front of leg stump.
    const BallPlan onThePads{.swing = 0, .spot = Vec2{0.1F, 6}};
    BallPlan overstepped = onThePads;
    overstepped.overstep = true;
    const BallResult dot{};
    const BallResult noBall{.validBall = 0, .extraRun = 1};
    struct Case {
        const char* name;
        bool freeHit;
        BallPlan ball;
        bool keeperAppeals;
        bool umpireSaysNotOut;
        BallResult result;
    };
    // The keeper's appeal and the umpire's answer are separate. On a free hit the umpire says not
    // out although the keeper does not appeal with this clip; off an overstep the keeper appeals
    // and the umpire's not-out, with its line of commentary, is left out.
    for (const Case& each :
         {Case{"a fair ball", false, onThePads, true, true, dot}, Case{"a free hit", true, onThePads, false, true, dot},
          Case{"a no-ball on a free hit", true, overstepped, true, false, noBall}}) {
        Nets nets;
        if (each.freeHit) nets.bowl({.overstep = true, .spot = Vec2{-0.5F, 6}});
        bool keeperAppealed = false;
        bool umpireSaidNotOut = false;
        nets.onStep = [&] {
            // Both clips play for only part of the ball, so having been seen once is kept until
            // the end.
            keeperAppealed = keeperAppealed || nets.field().wicketKeeper->animator.isPlaying("appealFast");
            umpireSaidNotOut = umpireSaidNotOut || nets.field().mainUmpire->animator.isPlaying("NotOut");
        };
        const BallReport ball = nets.bowl(each.ball);
        ASSERT_EQ(ball.contact, Contact::Pad) << each.name;
        ASSERT_EQ(ball.freeHit, each.freeHit) << each.name;
        EXPECT_THAT(ball.sounds, testing::Contains("Cheer")) << each.name;
        EXPECT_EQ(keeperAppealed, each.keeperAppeals) << each.name;
        EXPECT_EQ(umpireSaidNotOut, each.umpireSaysNotOut) << each.name;
        EXPECT_EQ(std::ranges::count(ball.commentary, "LBW NOTOUT"), each.umpireSaysNotOut ? 1 : 0) << each.name;
        EXPECT_EQ(ball.result, each.result) << each.name;
    }
}

TEST(Deliveries, TheCommentatorCallsTheNoBallUnlessTheKeeperEndsIt) {
    const BallPlan yorker{.overstep = true, .spot = Vec2{-0.05F, 9}};
    const BallPlan leftAlone{.overstep = true, .spot = Vec2{-0.3F, 6}};
    const BallPlan straightDrive{.overstep = true, .spot = Vec2{0, 7}, .swipe = Swipe{270, true}};
    // "Free Hit" is the last line in all three cases. "noball" is heard only when the bat sends
    // the ball into the field, not when it ends at the stumps or with the keeper.
    for (const auto& [plan, contact, saysNoBall] : {std::tuple{yorker, Contact::Stumps, false},
                                                    {leftAlone, Contact::None, false},
                                                    {straightDrive, Contact::Bat, true}}) {
        Nets nets;
        const BallReport ball = nets.bowl(plan);
        ASSERT_EQ(ball.contact, contact);
        ASSERT_FALSE(ball.commentary.empty());
        EXPECT_EQ(ball.commentary.back(), "Free Hit");
        EXPECT_EQ(std::ranges::count(ball.commentary, "noball"), saysNoBall ? 1 : 0)
            << fmt::format("{}", fmt::join(ball.commentary, ", "));
    }
    // Taken cleanly, the no-ball still draws a groan.
    Nets nets;
    EXPECT_THAT(nets.bowl(leftAlone).sounds, testing::Contains("Beaten"));
}

TEST(Deliveries, ANoBallThatWinsTheMatchEarnsNoFreeHit) {
    Nets nets;
    GameController::match.currentInnings = 1;
    // The single extra for the overstep reaches the target of 1, so no ball is left to be the free
    // hit.
    GameController::match.TargetToChase = 1;
    nets.bowl({.overstep = true, .spot = Vec2{-0.5F, 6}});
    EXPECT_FALSE(nets.match().lineFreeHit());
}

TEST(Deliveries, BatsmenMakeTheRunsThatAreThereAndNoMoreThanTheyNeed) {
    const auto play = [](BallPlan plan, int target = 0) {
        // Each call gets new nets with the same seed, so no play affects the next. A target above
        // 0 also makes it the second innings, where the chase can end.
        Nets nets{2};
        GameController::match.currentInnings = target > 0 ? 1 : 0;
        GameController::match.TargetToChase = target;
        return nets.bowl(plan).result;
    };
    EXPECT_EQ(play(glance(2)), BallResult{.runsScored = 2});
    // The same stroke is worth two above; with one to win, the batsmen stop after the first.
    EXPECT_EQ(play(glance(2), 1), BallResult{.runsScored = 1});

    BallPlan sentBack = glance(1);
    sentBack.sendsBack = true;
    EXPECT_EQ(play(sentBack), BallResult{});

    // Asked for four from a stroke worth two, they are run out going for the third, and the two
    // already completed still count.
    const BallResult greedy = play(glance(4));
    EXPECT_EQ(greedy.wicketType, WicketType::RunOut);
    EXPECT_EQ(greedy.runsScored, 2);
}

}  // namespace
}  // namespace cricket
