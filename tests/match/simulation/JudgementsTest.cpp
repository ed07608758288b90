/*
 * Checks the umpiring decisions and the keeper's take by calling the judging functions directly,
 * with no match running. The tables put values close to either side of a limit, so moving a
 * threshold in the judging code flips a row. Where a decision has more than two outcomes, the rows
 * tell them apart.
 */
#include "match/simulation/umpiring/Judgements.h"

#include <gtest/gtest.h>

#include "match/simulation/fielding/KeepersTake.h"

namespace cricket::sim {
namespace {

TEST(Judgements, TheLegSideWideLineMovesWithTheBatsman) {
    struct Case {
        float ballX, batsmanX, footX;
        bool wide;
    };
    // With the foot at 0.45 the leg-side limit falls between 0.44 and 0.45; with it at -0.1,
    // between 0.17 and 0.19. The other side turns wide between -0.88 and -0.89.
    for (const Case& each :
         {Case{-0.88F, 0.35F, 0.45F, false}, Case{-0.89F, 0.35F, 0.45F, true}, Case{0.44F, 0.35F, 0.45F, false},
          Case{0.45F, 0.35F, 0.45F, true}, Case{0.17F, -0.2F, -0.1F, false}, Case{0.19F, -0.2F, -0.1F, true}}) {
        EXPECT_EQ(isWideBall(each.ballX, Hand::Right, each.batsmanX, each.footX), each.wide) << each.ballX;
        // Negating each x and swapping the hand must give the same call. A failure here still
        // prints the unmirrored ballX.
        EXPECT_EQ(isWideBall(-each.ballX, Hand::Left, -each.batsmanX, -each.footX), each.wide) << each.ballX;
    }
}

TEST(Judgements, LegBeforeNeedsALowStraightBallThatPitchedInLine) {
    struct Case {
        float height, xAtStumps, pitchedAtX;
        int bounces;
        std::optional<bool> out;
    };
    // An empty result means no appeal, which differs from an appeal turned down: height 0.65 gives
    // false, 0.7 gives nothing. Pitching at 0.3 saves the batsman after one bounce but not after
    // none.
    for (const Case& each :
         {Case{0.5F, 0.1F, 0.1F, 1, true}, Case{0.65F, 0.1F, 0, 1, false}, Case{0.5F, 0.15F, 0, 1, false},
          Case{0.5F, 0, 0.3F, 1, false}, Case{0.5F, 0, 0.3F, 0, true}, Case{0.7F, 0, 0, 1, std::nullopt},
          Case{0.5F, -0.2F, 0, 1, std::nullopt}}) {
        const auto appeal = judgePadContact({.position = {0, each.height, 8}, .ballNoOfBounce = each.bounces},
                                            each.xAtStumps, each.pitchedAtX);
        EXPECT_EQ(appeal ? std::optional{appeal->LBW} : std::nullopt, each.out);
    }
}

TEST(Judgements, ARunOutGoesByTheBatAndIsTightNearTheLine) {
    // The limit lies between 8.72 and 8.74 on the edge's distance from zero, whatever its sign.
    // The first row spells out std::tuple because the list takes its type from there.
    for (const auto& [bat, out, tight, veryTight] : {std::tuple{7.4F, true, false, false},
                                                     {-7.6F, true, true, false},
                                                     {8.72F, true, true, true},
                                                     {-8.74F, false, true, true}}) {
        const RunOutAttempt attempt = judgeRunOut({.batEdge = bat});
        EXPECT_EQ(std::tuple(attempt.isRunOut, attempt.tight, attempt.veryTight), std::tuple(out, tight, veryTight));
    }
    EXPECT_TRUE(isStrikerRunOut(End::Bowlers, -3));
    // The same -3 gives opposite answers, so the end decides.
    EXPECT_FALSE(isStrikerRunOut(End::Keepers, -3));
}

TEST(Judgements, AStumpingNeedsBatAndFeetAllOutOfTheirGround) {
    EXPECT_TRUE(IsStumpOut2({.batEdge = 9}, 8)) << "the bat is still in the air";
    // Only the second argument differs from the call above: 9 saves him where 8 did not.
    EXPECT_FALSE(IsStumpOut2({.batEdge = 9}, 9));
    EXPECT_FALSE(IsStumpOut2({.rightShoeBackEdge = 8.8F}, 8));
    EXPECT_EQ(chargeOf(Shot::bt6Defense), nullptr);
}

TEST(KeepersTake, GoesByHowFarTheBallPassesFromHim) {
    // Negative x picks the right-hand clips and positive x the left. A clip is still chosen at
    // 1.76, beyond his reach.
    for (const auto& [x, edged, clip, taken] : {std::tuple{0.2F, false, "chestCatch", true},
                                                {-0.5F, false, "rightShortCatch", true},
                                                {1.F, true, "spinLeftAppeal", true},
                                                {-1.74F, false, "extremeRightJump2", true},
                                                {1.76F, true, "extremeLeftJump", false}}) {
        const KeepersTake take = chooseKeepersTake({.position = {x, 1, 6}}, {0, 0, 17}, edged, false);
        EXPECT_EQ(take.clip, clip);
        EXPECT_EQ(take.withinReach, taken) << clip;
    }
    // A ball running square past him is far out of reach, not nowhere.
    for (const float heading : {0.F, 180.F}) {
        const KeepersTake take =
            chooseKeepersTake({.position = {0, 1, 6}, .ballAngle = heading}, {0, 0, 17}, false, false);
        // A NaN offset would fail every comparison and could make withinReach false by accident,
        // so finiteness is checked separately.
        EXPECT_TRUE(std::isfinite(take.offsetX));
        EXPECT_FALSE(take.withinReach);
    }
}

}  // namespace
}  // namespace cricket::sim
