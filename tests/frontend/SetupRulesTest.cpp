/*
 * Checks the rules between the menus and the first ball: which teams can be picked, how a stored
 * pair is read back, which squad fault is reported, how the toss falls and which quality level a
 * device gets. The fixture resets the shared GameController and loads the World Cup teams, so its
 * tests write into that state and then call free functions that work on it. The toss and quality
 * tests use plain values and need no engine.
 */
#include <set>

#include <gtest/gtest.h>

#include "data/GameController.h"
#include "data/storage/StoredKeys.h"
#include "data/teams/GUIDelta.h"
#include "engine/core/Random.h"
#include "frontend/setup/SquadCheck.h"
#include "frontend/setup/TeamChoice.h"
#include "frontend/setup/Toss.h"
#include "frontend/shell/QualitySettingsManager.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

class SetupRules : public testing::Test {
protected:
    SetupRules() {
        GameController::reset();
        EXPECT_TRUE(GUIDelta::GetWorldCupTeams());
    }

    std::pair<int, int> teams() const { return {setup.myTeamIndex, setup.opponentTeamIndex}; }

    // Members are built before the constructor body runs, so the engine is up before
    // GameController is reset and the teams are loaded.
    TestEngine game;
    MatchSetup& setup = GameController::setup;
};

TEST_F(SetupRules, TheArrowsGoRoundAndSkipWhoCannotBePicked) {
    struct Case {
        PlayMode mode;
        std::pair<int, int> from;
        void (*arrow)(Step);
        Step step;
        std::pair<int, int> to;
    };
    using enum PlayMode;
    // With this abbreviation team 4 cannot be picked in a Test match. Stepping right from 3 passes
    // 4, then 5, which the opponent holds, and lands on 6.
    GameController::team(4).abbrevation = "Ned";
    // The ten teams form a ring and the other side's team is stepped over: left from 0 wraps to 9,
    // which is taken, so it lands on 8. In PremierLeague mode the opponent does not block, so both
    // may stand on 1.
    for (const Case& each : {Case{QuickPlay, {0, 1}, stepMyTeam, Step::Right, {2, 1}},
                             {QuickPlay, {0, 9}, stepMyTeam, Step::Left, {8, 9}},
                             {QuickPlay, {0, 9}, stepOpponent, Step::Right, {0, 1}},
                             {QuickPlay, {0, 1}, stepOpponent, Step::Left, {0, 9}},
                             {PremierLeague, {0, 1}, stepMyTeam, Step::Right, {1, 1}},
                             {TestMatch, {3, 5}, stepMyTeam, Step::Right, {6, 5}}}) {
        setup.PlayModeSelected = each.mode;
        std::tie(setup.myTeamIndex, setup.opponentTeamIndex) = each.from;
        each.arrow(each.step);
        EXPECT_EQ(teams(), each.to);
    }
}

TEST_F(SetupRules, TheStoredPairIsTwoDifferentTeamsOrIsSetAside) {
    // A repeated team keeps the user's choice and moves the opponent: 4|4 becomes 4 and 3, while
    // 0|0 has nothing below it and becomes 0 and 1. Neither counts as damage. A missing half, or
    // an index of 10 with ten teams, falls back to 0 and 1.
    for (const auto& [stored, mine, theirs, damaged] : {std::tuple{"7|2", 7, 2, false},
                                                        {"4|4", 4, 3, false},
                                                        {"0|0", 0, 1, false},
                                                        {"7|", 0, 1, true},
                                                        {"7|10", 0, 1, true}}) {
        setup = {};
        preferences().setString("ETM", stored);
        restoreTeams();
        EXPECT_EQ(teams(), std::pair(mine, theirs)) << stored;
        // Comparing with this case's own text shows that the copy set aside is not one left by an
        // earlier case.
        EXPECT_EQ(preferences().getString(damagedKey("ETM")) == stored, damaged) << stored;
    }
}

// Makes the first `count` players fast bowlers and empties the ranking of the rest, since a player
// without a ranking does not count as a bowler.
void setBowlers(TeamInfo& team, int count) {
    for (int place = 0; PlayerInfo & player : team.PlayerList) {
        player.BowlerList.bowlingRank = place++ < count ? std::optional{BowlingType::Fast} : std::nullopt;
    }
}

TEST_F(SetupRules, TheFirstFaultInEitherElevenIsReported) {
    TeamInfo& mine = GameController::myTeam();
    TeamInfo& theirs = GameController::opponentTeam();
    setBowlers(mine, 5);
    setBowlers(theirs, 7);
    EXPECT_EQ(findSquadFault(mine, &theirs), std::nullopt);
    // Bowling orders count from 1 and places from 0, so the seventh bowler, at index 6, holds 7
    // once the check has passed.
    EXPECT_EQ(theirs.player(6).BowlerList.bowlingOrder, 7);

    // From here the faults stay in place and pile up, so each new message shows which check goes
    // first: the user's bowlers before the opponent's, a missing keeper before both, and a second
    // captain before the keeper, even in the other eleven.
    setBowlers(theirs, 8);
    EXPECT_EQ(findSquadFault(mine, &theirs), "There should be a minimum 5 and maximum 7 bowlers in opponent team");
    EXPECT_EQ(findSquadFault(mine, nullptr), std::nullopt);
    setBowlers(mine, 4);
    EXPECT_EQ(findSquadFault(mine, &theirs), "There should be a minimum 5 and maximum 7 bowlers in your team");
    mine.player(mine.KeeperIndex).isKeeper = false;
    EXPECT_EQ(findSquadFault(mine, &theirs), "Please choose your team's wicket keeper.");
    // Two flags are set, so there are at least two captains whoever held the post before.
    theirs.player(9).isCaptain = theirs.player(10).isCaptain = true;
    EXPECT_EQ(findSquadFault(mine, &theirs), "There should be only one captain in opponent team");
}

TEST(Toss, HeadsTakesFiftyOneDrawsInAHundredAndTheComputerBatsOnHalfItsWins) {
    // Each seed is drawn twice: once for the raw number, once through the toss.
    std::set<int> edgesSeen;
    // Runs until both sides of both limits have been drawn, 50 and 51 for the coin and 1 and 2 for
    // the call. The cap on seeds ends the loop if one never turns up, and the count at the end
    // then fails.
    for (std::uint64_t seed = 1; edgesSeen.size() < 4 && seed < 100'000; ++seed) {
        Random raw{seed};
        Random coin{seed};
        const int draw = raw.range(0, 100);
        EXPECT_EQ(flipCoin(coin) == CoinSide::Heads, draw <= 50) << draw;
        if (draw == 50 || draw == 51) edgesSeen.insert(draw);

        Random rawCall{seed};
        Random call{seed};
        const int choice = rawCall.range(0, 4);
        EXPECT_EQ(computerElectsToBat(call), choice <= 1) << choice;
        if (choice == 1 || choice == 2) edgesSeen.insert(100 + choice);
    }
    EXPECT_EQ(edgesSeen.size(), 4U);
}

TEST(Toss, OnlyASteepUpwardSwipeFlipsTheCoin) {
    // The limit lies about 30 degrees off the vertical: 57 sideways for 100 up still flips, 58
    // does not. This swipe goes left and starts away from the origin, so the difference of the
    // points must count.
    EXPECT_TRUE(isUpwardSwipe({10, 10}, {-47, 110}));
    for (const Vec2 to : {Vec2{58, 100}, {0, -100}, {100, 0}, {0, 0}}) EXPECT_FALSE(isUpwardSwipe({0, 0}, to));
}

TEST(Quality, FollowsTheWeakestPartOfTheDevice) {
    // One low value is enough to pull the level down: a single megabyte under 16000 drops it from
    // 5 to 3, and one core gives 0 despite 64000 megabytes.
    for (const auto& [cores, megabytes, shader, level] :
         {std::tuple{8, 16000, 50, 5}, {8, 15999, 50, 3}, {8, 16000, 30, 1}, {1, 64000, 50, 0}}) {
        EXPECT_EQ(QualitySettingsManager::levelFor(
                      {.memoryMegabytes = megabytes, .processorCount = cores, .shaderLevel = shader}),
                  level);
    }
}

}  // namespace
}  // namespace cricket
