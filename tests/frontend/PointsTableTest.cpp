/*
 * Checks the league's arithmetic on three levels: the stored points table, the wording and margin
 * of a single result, and simulated fixtures. The table tests book matches through
 * SavePlayerDetails and read back the text or the sorted order, so points, rates and the stored
 * form are checked together. The outcome tests run hand-made matches through one formatting call.
 * The simulator tests play thousands of matches from a seeded generator and compare the extremes
 * or the win counts with fixed figures.
 */
#include "frontend/tournament/PointsTable.h"

#include <gmock/gmock.h>

#include "data/teams/TeamInfo.h"
#include "engine/core/Random.h"
#include "frontend/tournament/FixtureSimulator.h"
#include "frontend/tournament/MatchOutcome.h"

namespace cricket {
namespace {

using testing::ElementsAre;

TEST(PointsTable, BooksResultsInTheStoredForm) {
    PointsTable table(4);
    table.SavePlayerDetails({0, 150, 20}, {1, 100, 12.5F});
    table.SavePlayerDetails({2, 90, 10}, {3, 90, 10});
    // Team 0 wins and still gets a negative rate: 150 / 20 is 7.5 an over against 100 / 12.5,
    // which is 8, so -0.500 is stored. The loser's row mirrors it with runs and overs swapped. A
    // tie gives both sides one point, and a level rate is written as a bare 0.
    EXPECT_EQ(table.text(),
              "1&1&0&0&0&2&-0.500&150&20&100&12.5|1&0&1&0&0&0&+0.500&100&12.5&150&20|"
              "1&0&0&1&0&1&0&90&10&90&10|1&0&0&1&0&1&0&90&10&90&10|");
    EXPECT_EQ(PointsTable::parse(table.text(), 4)->text(), table.text());
}

TEST(PointsTable, SortsByPointsThenRateAndKeepsLevelTeamsInOrder) {
    PointsTable table(6);
    table.SavePlayerDetails({4, 110, 10}, {3, 100, 10});
    table.SavePlayerDetails({5, 150, 10}, {2, 100, 10});
    // Teams 5 and 4 have two points each and rates of +5 and +1. Teams 0 and 1 have not played,
    // yet their rate of 0 puts them above the losers, 3 at -1 and 2 at -5.
    EXPECT_THAT(table.SortPointsTable(), ElementsAre(5, 4, 0, 1, 3, 2));

    // Swapping the leader up from the bottom would carry the first of two level teams below the second.
    PointsTable leaderLast(4);
    leaderLast.SavePlayerDetails({3, 120, 10}, {2, 100, 10});
    EXPECT_THAT(leaderLast.SortPointsTable(), ElementsAre(3, 0, 1, 2));
}

TEST(PointsTable, RefusesWhatIsCutShortOrDoesNotAddUp) {
    const std::string sound = "1&1&0&0&0&2&+1.000&110&10&100&10|";
    ASSERT_TRUE(PointsTable::parse(sound, 1));
    // The longest cut lacks just the closing bar, so the terminator is required even when the
    // figures are complete.
    for (std::size_t length = 0; length < sound.size(); ++length) {
        EXPECT_FALSE(PointsTable::parse(sound.substr(0, length), 1)) << length;
    }
    // In turn: two matches played but one result, nine points for one win, a rate that is not a
    // number, and a run total equal to the largest 32-bit int.
    for (const char* text : {"2&1&0&0&0&2&+1.000&110&10&100&10|", "1&1&0&0&0&9&+1.000&110&10&100&10|",
                             "1&1&0&0&0&2&nan&110&10&100&10|", "1&1&0&0&0&2&0&2147483647&10&100&10|"}) {
        EXPECT_FALSE(PointsTable::parse(text, 1)) << text;
    }
}

TEST(MatchOutcome, WordsTheResultForItsCard) {
    // The flag says whether the first side batted first. Batting first wins by runs, 100 - 88 =
    // 12; chasing wins by wickets left, 10 - 3 = 7. In the last row the winning chaser is ten
    // down, so no wickets are left to count and the run rate is named instead.
    const std::pair<MatchOutcome, std::string> cases[] = {
        {{{0, 100, 3}, {1, 88, 10}, true}, "You WON by 12 runs."},
        {{{0, 101, 3}, {1, 100, 5}, false}, "You WON by 7 wickets."},
        {{{0, 100, 3}, {1, 101, 9}, true}, "KES WON by 1 wickets."},
        {{{0, 95, 3}, {1, 100, 5}, false}, "KES WON by 5 runs."},
        {{{0, 100, 3}, {1, 100, 5}, true}, "MATCH  TIED"},
        {{{0, 100, 3}, {1, 100, 5}, false}, "MATCH  TIED"},
        {{{0, 101, 10}, {1, 100, 5}, false}, "You WON by Net Run Rate"},
    };
    for (const auto& [outcome, text] : cases) EXPECT_EQ(outcome.resultText("KES"), text);
}

TEST(MatchOutcome, MeasuresTheMarginAsTheSummarySaysIt) {
    constexpr int kSuperOverWickets = 2;
    // The number beside each match is how many wickets end an innings: a super over won with none
    // down leaves 2 - 0 = 2. Unlike resultText, this wording has a singular for one run or one
    // wicket.
    const std::tuple<MatchOutcome, int, std::string> cases[] = {
        {{{0, 101, 3}, {1, 100, 10}, true}, MatchOutcome::kAllOut, "1 run"},
        {{{0, 101, 9}, {1, 100, 4}, false}, MatchOutcome::kAllOut, "1 wicket"},
        {{{0, 12, 0}, {1, 11, 1}, false}, kSuperOverWickets, "2 wickets"},
        {{{0, 90, 10}, {1, 100, 6}, false}, MatchOutcome::kAllOut, "10 runs"},
        {{{0, 100, 7}, {1, 101, 4}, true}, MatchOutcome::kAllOut, "6 wickets"},
    };
    for (const auto& [outcome, wickets, text] : cases) EXPECT_EQ(outcome.margin(wickets).text(), text);
}

TEST(MatchOutcome, ChargesASideThatIsBowledOutAllItsOvers) {
    const MatchOutcome match{.overs = 20};
    // Ten down is charged the full 20 overs although 15 balls were faced; nine down gives 15 / 6 =
    // 2.5. No balls at all count as one, so a rate divided by the result stays finite.
    EXPECT_FLOAT_EQ(match.oversFaced({.wickets = 10, .balls = 15}), 20);
    EXPECT_FLOAT_EQ(match.oversFaced({.wickets = 9, .balls = 15}), 2.5F);
    EXPECT_FLOAT_EQ(match.oversFaced({.balls = 0}), 1.F / 6);
}

std::vector<TeamInfo> teamsInOrderOfStrength() {
    std::vector<TeamInfo> teams(16);
    for (int index = 0; TeamInfo & team : teams) {
        team.teamId = index;
        // The increment comes after teamId is set, so team 0 gets rank 1 and team 15 rank 16, and
        // the lower rank is the stronger side.
        team.rank = ++index;
    }
    return teams;
}

TEST(FixtureSimulator, ScoresByTheGapBetweenTheTeams) {
    struct Case {
        Fixture fixture;
        int fewest;
        int most;
    };
    const std::vector<TeamInfo> teams = teamsInOrderOfStrength();
    Random random{1};
    // The gap alone does not fix the range: 4 v 0 and 10 v 6 are both four ranks apart, yet give
    // 84 to 134 and 62 to 66.
    for (const auto [fixture, fewest, most] : {Case{{0, 10}, 136, 160},
                                               {{0, 6}, 110, 140},
                                               {{0, 5}, 106, 136},
                                               {{2, 0}, 84, 114},
                                               {{4, 0}, 84, 134},
                                               {{8, 0}, 60, 110},
                                               {{9, 0}, 60, 84},
                                               {{10, 7}, 66, 92},
                                               {{10, 6}, 62, 66}}) {
        std::vector<int> totals;
        // The checks below ask for the exact lowest and highest totals, so there must be enough
        // matches for both ends of the range to turn up.
        for (int match = 0; match < 2000; ++match) {
            const auto [first, chase] = FixtureSimulator(teams, random).autoGenetrate(fixture);
            totals.push_back(first.runs);
            // Together with the upper bound this makes a failed chase last exactly 20 overs, while
            // one that draws level or wins may end from the 16th on.
            ASSERT_GE(chase.overs, chase.runs < first.runs ? 20 : 16);
            ASSERT_LE(chase.overs, 20);
        }
        EXPECT_EQ(std::ranges::min(totals), fewest) << fixture.first << " v " << fixture.second;
        EXPECT_EQ(std::ranges::max(totals), most) << fixture.first << " v " << fixture.second;
    }
}

TEST(FixtureSimulator, UpsetsOnlyCloseRivalsLateInThePlayOffs) {
    std::vector<TeamInfo> teams = teamsInOrderOfStrength();
    teams[9].rank = teams[8].rank;
    Random random{1};
    const auto winsIn3500 = [&](Fixture fixture, int stage) {
        int wins = 0;
        for (int match = 0; match < 3500; ++match) {
            wins += FixtureSimulator(teams, random).AutoGenerate(fixture, stage) == fixture.first;
        }
        return wins;
    };
    EXPECT_EQ(winsIn3500({1, 0}, 1), 0);
    // The tolerance is needed because these are random counts: 1700 of 3500 has a standard
    // deviation of about 30, so 120 is roughly four of them.
    EXPECT_NEAR(winsIn3500({1, 0}, 2), 1700, 120);
    EXPECT_NEAR(winsIn3500({2, 0}, 2), 1100, 120);
    EXPECT_EQ(winsIn3500({3, 0}, 2), 0);
    EXPECT_EQ(winsIn3500({9, 8}, 1), 3500) << "between equals, the team named first";
}

}  // namespace
}  // namespace cricket
