/*
 * Checks that the shipped league, World Cup, flag and kit data are complete and agree with one
 * another. The fixture loads the league teams before each test, and a failed load or a count other
 * than ten keeps the test body from running. Tests read GameController::TeamList through a
 * reference, so one that loads another mode sees `teams` change under it. The last test needs no
 * load and holds the World Cup schedule against the group table.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "DataTest.h"
#include "data/teams/FlagHolder.h"
#include "data/teams/JerseyHolder.h"
#include "data/teams/TeamDocuments.h"
#include "data/text/Text.h"

namespace cricket {
namespace {

class ShippedTeams : public test::DataTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(GUIDelta::GetPremierLeagueTeams());
        ASSERT_EQ(teams.size(), 10u);
    }

    const std::vector<TeamInfo>& teams = GameController::TeamList;
};

// Fixtures are the second '&' section of the schedule; at(1) throws if the text has no '&'.
std::vector<std::string> fixturesOf(std::string_view schedule) {
    return split(split(schedule, '&').at(1), '|');
}

double channel(std::uint32_t rgb, int shift) {
    return ((rgb >> shift) & 0xFF) / 255.0;
}

/// As the web's accessibility guidelines measure it: 1 is none, 21 is black on white.
double contrast(std::uint32_t a, std::uint32_t b) {
    const auto light = [](std::uint32_t rgb) {
        const auto linear = [&](int shift) { return std::pow(channel(rgb, shift), 2.2); };
        // The 0.05 keeps the ratio finite for black: white gives 1.05 and black 0.05, hence 21.
        return 0.05 + 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
    };
    return std::max(light(a) / light(b), light(b) / light(a));
}

TEST_F(ShippedTeams, EverySideCanTakeTheField) {
    std::set<BowlingType> types;
    std::set<Hand> arms;
    for (const TeamInfo& team : teams) {
        SCOPED_TRACE(team.teamName);
        EXPECT_TRUE(canTakeTheField(team));
        EXPECT_FALSE(team.player(team.KeeperIndex).BowlerList.bowlingRank);
        std::set<std::string> numbers;
        int leftHanders = 0;
        for (const PlayerInfo& player : team.PlayerList) {
            EXPECT_THAT(player.PlayerName, testing::MatchesRegex("[A-Za-z ]{3,12}"));
            EXPECT_TRUE(numbers.insert(player.jerseyNo).second);
            leftHanders += player.BatsmanList.BattingHand.value() == Hand::Left;
            // Only players with a bowling type count here, so the others may leave their bowling
            // hand empty.
            if (!player.BowlerList.bowlingRank) continue;
            types.insert(*player.BowlerList.bowlingRank);
            arms.insert(player.BowlerList.BowlingHand.value());
        }
        EXPECT_GE(leftHanders, 2);
    }
    // Counted over the whole league: a single side need not have every type or both arms.
    EXPECT_EQ(types.size(), 4u);
    EXPECT_EQ(arms.size(), 2u);
}

TEST_F(ShippedTeams, FixturesFollowTheSchedule) {
    std::vector<std::vector<MatchInfo>> expected(teams.size());
    for (const std::string& fixture : fixturesOf(LeagueProgress::PremierLeagueSchedule)) {
        // Reads one digit on each side of a separator, so "3-7" gives 3 and 7; this works only
        // while ids stay below ten.
        const int first = fixture[0] - '0', second = fixture[2] - '0';
        expected.at(first).push_back({second});
        expected.at(second).push_back({first});
    }
    for (int id = 0; id < 10; ++id) {
        EXPECT_EQ(teams[id].teamId, id);
        EXPECT_EQ(teams[id].MatchList, expected[id]);
        EXPECT_EQ(teams[id].MatchList.size(), 9u);
    }
}

TEST_F(ShippedTeams, BothFilesNameTheSameDistinctTeams) {
    // A copy, because the World Cup load below overwrites the list that `teams` refers to.
    const std::vector<TeamInfo> league = teams;
    ASSERT_TRUE(GUIDelta::GetWorldCupTeams());
    std::set<int> ranks;
    for (std::size_t i = 0; i < league.size(); ++i) {
        const auto identity = [](const TeamInfo& t) {
            return std::tie(t.teamName, t.abbrevation, t.rank, t.jerseyColor);
        };
        EXPECT_EQ(identity(teams.at(i)), identity(league[i]));
        EXPECT_THAT(league[i].abbrevation, testing::MatchesRegex("[A-Z]{3}"));
        EXPECT_TRUE(ranks.insert(league[i].rank).second);
    }
}

TEST_F(ShippedTeams, EachHasACrestAndAKitOfItsOwnWithLegibleNumbers) {
    std::vector<std::uint32_t> shirts;
    for (const TeamInfo& team : teams) {
        SCOPED_TRACE(team.teamName);
        EXPECT_TRUE(resources().text(FlagHolder::SearchFlagByName(team.abbrevation)));
        const Kit* kit = JerseyHolder::SearchTextureByName(team.abbrevation);
        ASSERT_TRUE(kit);
        EXPECT_GE(contrast(kit->primary, std::stoul(team.jerseyColor, nullptr, 16)), 4.5);
        for (std::uint32_t shirt : shirts) {
            // Distance between two shirts with channels from 0 to 1; 0.2 is a change of 51 out of
            // 255 in one channel alone.
            const auto gap = [&](int shift) { return channel(shirt, shift) - channel(kit->primary, shift); };
            EXPECT_GT(std::hypot(gap(16), gap(8), gap(0)), 0.2);
        }
        // Added after the comparison, or the shirt would be measured against itself and fail with
        // a distance of 0.
        shirts.push_back(kit->primary);
    }
    EXPECT_EQ(FlagHolder::SearchFlagByName(toLower(teams[0].abbrevation)), "");
}

TEST(WorldCupSchedule, KeepsEveryTeamInItsGroup) {
    const std::vector<std::string> fixtures = fixturesOf(WorldCupProgress::WCSchedule);
    EXPECT_EQ(fixtures.size(), 56u);
    for (const std::string& fixture : fixtures) {
        // The first character is the group and the second is skipped; the rest holds two team
        // numbers, which may have several digits.
        for (const std::string& team : split(fixture.substr(2), '-')) {
            EXPECT_EQ(WorldCupProgress::WCGroupDetails.at(std::stoul(team)), fixture[0]) << fixture;
        }
    }
}

}  // namespace
}  // namespace cricket
