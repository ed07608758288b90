/*
 * Checks how the next bowler is picked from balls bowled, the last bowler and the length of the
 * innings. forcedBowler() names a man who has to bowl now, and proposeBowler() chooses when there
 * is none.
 */
#include "match/rules/scoring/BowlingAttack.h"

#include <gtest/gtest.h>

#include "data/GameController.h"
#include "engine/core/Random.h"

namespace cricket {
namespace {

BowlingAttack attackOf(std::vector<int> oversBowled, std::optional<int> last, int oversChoice) {
    // The cases are written in overs but the attack counts balls. The vector is a copy, so it can
    // be converted in place.
    for (int& overs : oversBowled) overs *= kBallsPerOver;
    return {oversBowled, last, GameController::Overs[oversChoice], oversChoice};
}

// Positions in GameController::Overs, not numbers of overs.
constexpr int kTenOvers = 2;
constexpr int kTwentyOvers = 3;

TEST(BowlingAttack, WholeInningsKeepTheQuotaAndChangeEnds) {
    Random random{1};
    for (int oversChoice = 0; oversChoice <= kTwentyOvers; ++oversChoice) {
        for (int innings = 0; innings < 300; ++innings) {
            BowlingAttack attack = attackOf({0, 0, 0, 0, 0}, std::nullopt, oversChoice);
            for (int over = 0; over < attack.oversInInnings; ++over) {
                // The forced bowler wins, but the argument of value_or() is evaluated either way,
                // so a proposal is made for each over.
                const int bowler = forcedBowler(attack).value_or(proposeBowler(attack, over, random));
                ASSERT_TRUE(attack.mayBowl(bowler)) << attack.oversInInnings << " overs, over " << over;
                attack.ballsBowled[bowler] += kBallsPerOver;
                attack.lastBowler = bowler;
            }
        }
    }
}

TEST(BowlingAttack, TheOpeningPairShareTheFirstSpell) {
    Random random{1};
    EXPECT_EQ(proposeBowler(attackOf({0, 0, 0, 0, 0}, std::nullopt, kTenOvers), 0, random), 0);
    EXPECT_EQ(proposeBowler(attackOf({1, 0, 0, 0, 0}, 0, kTenOvers), 1, random), 1);
    EXPECT_EQ(proposeBowler(attackOf({0, 1, 0, 0, 0}, 1, kTenOvers), 1, random), 0) << "the user opened with the other";
}

TEST(BowlingAttack, ForcesOnlyABowlerWhoWouldBeLeftWithOversInHand) {
    // With 17 overs gone, bowler 4 has two left and three remain. As he may not bowl two running,
    // he needs the 18th and the 20th. In the next case four remain, so he can still wait one over.
    EXPECT_EQ(forcedBowler(attackOf({4, 4, 4, 3, 2}, 0, kTwentyOvers)), 4);
    EXPECT_EQ(forcedBowler(attackOf({4, 4, 3, 3, 2}, 0, kTwentyOvers)), std::nullopt) << "the others have as many";
    EXPECT_EQ(forcedBowler(attackOf({4, 4, 4, 4, 2}, 4, kTwentyOvers)), std::nullopt) << "he has just bowled";
}

TEST(BowlingAttack, NobodyBowlsTwiceRunningEvenWhenOnlyHeHasOversLeft) {
    Random random{1};
    // The other four have used up their overs, yet one of them has to be given the 19th. The
    // choice may be random, hence the many draws.
    const BowlingAttack attack = attackOf({4, 4, 4, 4, 2}, 4, kTwentyOvers);
    for (int draw = 0; draw < 100; ++draw) EXPECT_NE(proposeBowler(attack, 18, random), 4);
}

}  // namespace
}  // namespace cricket
