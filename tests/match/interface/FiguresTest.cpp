/*
 * Pins how raw counts become the texts and numbers on the cards: a strike rate cut to a whole
 * number, a short economy and a bowler's style in words.
 */
#include "match/interface/cards/Figures.h"

#include <gtest/gtest.h>

#include "data/teams/PlayerInfo.h"

namespace cricket {
namespace {

TEST(Figures, StrikeRateDropsTheFraction) {
    // 5 off 3 is 166.67 and must give 166, so a rounded rate would fail here; 0 off 0 covers the
    // division by zero.
    for (auto [runs, balls, rate] : {std::array{0, 0, 0}, {0, 1, 0}, {7, 3, 233}, {5, 3, 166}, {29, 100, 29}}) {
        EXPECT_EQ(GetStrikeRate({.RunsScored = runs, .BallsPlayed = balls}), rate) << runs << " off " << balls;
    }
}

TEST(Figures, EconomyIsShortAndRoundsHalvesToEven) {
    // 19 off 16 balls is exactly 7.125 an over and 17 is 6.375; both halves go to the even digit,
    // 7.12 and 6.38.
    const std::tuple<int, int, const char*> cases[] = {
        {1, 0, "0"}, {10, 7, "8.57"}, {15, 12, "7.5"}, {6, 6, "6"}, {19, 16, "7.12"}, {17, 16, "6.38"},
    };
    for (auto [runs, balls, economy] : cases) {
        EXPECT_EQ(GetEconRate({.RunsGiven = runs, .BallsBowled = balls}), economy);
    }
}

TEST(Figures, BowlerTypeNamesTheArm) {
    EXPECT_EQ(GetBowlerType({.BowlingHand = Hand::Left, .bowlingRank = BowlingType::LegSpin}), "LEFT LEG SPIN");
    EXPECT_EQ(GetBowlerType({.bowlingRank = BowlingType::Medium}), "RIGHT ARM MEDIUM");
    EXPECT_EQ(GetBowlerType({}), "-");
}

}  // namespace
}  // namespace cricket
