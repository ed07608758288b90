#include "data/ModeRules.h"

#include <gtest/gtest.h>

namespace cricket {
namespace {

constexpr int kModeCount = static_cast<int>(PlayMode::TestMatch) + 1;

constexpr bool implies(bool given, bool then) {
    return !given || then;
}

TEST(ModeRules, EveryModeFindsItsOwnRowWithItsInningsAndWickets) {
    struct Shape {
        PlayMode mode;
        int innings;
        int wickets;
    };
    constexpr Shape kShapes[] = {{PlayMode::QuickPlay, 2, 10},     {PlayMode::T20Cup, 2, 10},
                                 {PlayMode::PremierLeague, 2, 10}, {PlayMode::WorldCup, 2, 10},
                                 {PlayMode::SuperOver, 1, 2},      {PlayMode::SuperChase, 1, 10},
                                 {PlayMode::Practice, 1, 10},      {PlayMode::TestMatch, kTestInningsCount, 10}};
    ASSERT_EQ(std::size(kShapes), kModeRules.size());
    for (const auto& [mode, innings, wickets] : kShapes) {
        const ModeRules& rules = modeRules(mode);
        EXPECT_EQ(rules.mode, mode);
        EXPECT_EQ(rules.innings, innings) << static_cast<int>(mode);
        EXPECT_EQ(rules.wicketsPerInnings, wickets) << static_cast<int>(mode);
    }
}

// What the match flow takes for granted of any row, a new mode's too.
TEST(ModeRules, EachRowHangsTogetherAsAMatch) {
    for (int number = 0; number < kModeCount; ++number) {
        const ModeRules& rules = modeRules(static_cast<PlayMode>(number));
        SCOPED_TRACE(number);
        // The toss decides who bats first, so it is held only where both sides bat.
        EXPECT_EQ(rules.hasToss, rules.innings > 1);
        // A first innings would set the target, and the start of a match clears any other.
        EXPECT_TRUE(implies(rules.chasesAGivenTarget, rules.innings == 1));
        EXPECT_TRUE(implies(rules.challenge, !rules.hasIntro));
        // Only the test is played without an overs limit, and over its four innings.
        EXPECT_EQ(rules.limitedOvers, !rules.eachSideBatsTwice());
        EXPECT_TRUE(implies(rules.hasPowerPlay || rules.offersRebowls, rules.limitedOvers));
        EXPECT_TRUE(implies(rules.rationsLofts, !rules.limitedOvers));
        // An innings that never ends has no card to close it, no state worth resuming and no pause to leave by.
        EXPECT_TRUE(implies(!rules.inningsEnds,
                            !(rules.hasScorecards || rules.hasOverSummaries || rules.savesMatch || rules.canPause)));
        EXPECT_TRUE(implies(rules.tournament, rules.hasToss && rules.savesMatch));
        EXPECT_GT(rules.wicketsPerInnings, 0);
        EXPECT_LT(rules.wicketsPerInnings, kPlayersPerSide);
    }
}

}  // namespace
}  // namespace cricket
