/*
 * Exercises the path from roster and fixture XML, or a roster stored in preferences, to
 * GameController::TeamList, and back to storage through SavePlayerPrefs. The selected play mode
 * decides the storage key and which fixture details are kept, so it has to be set before a load or
 * a save. Failed loads must leave the shared list as it was, which the tests check against copies
 * taken beforehand. Damage is simulated by swapping resource texts or by writing broken text under
 * a roster key.
 */
#include <algorithm>

#include "DataTest.h"
#include "Mutations.h"
#include "data/storage/SavePlayerPrefs.h"
#include "data/storage/StoredKeys.h"
#include "data/teams/TeamDocuments.h"
#include "data/teams/XMLReader.h"

namespace cricket {
namespace {

using test::replaced;

class TeamLoading : public test::DataTest {
protected:
    // Sets the mode first because the load depends on it; every mode but PremierLeague goes
    // through the World Cup loader.
    bool load(PlayMode mode) {
        GameController::setup.PlayModeSelected = mode;
        return mode == PlayMode::PremierLeague ? GUIDelta::GetPremierLeagueTeams() : GUIDelta::GetWorldCupTeams();
    }

    std::vector<TeamInfo>& teams = GameController::TeamList;
};

// The storage test compares this text byte for byte, so attribute order, the bare '&', the unusual
// capitals and the empty values all matter. The first player keeps wicket and does not bowl; the
// second is captain.
constexpr const char* kSmallRoster =
    R"(<cricket><schedule><League><team name="old BOYS" abbrevation="OLD" ranking="3" color=""><PlayerDetails>)"
    R"(<player name="Al" jersey="7" battingHand="L" bowlingHand="" bowlingStyle="" bowlingType="" bowlingOrder="0")"
    R"( isKeeper="1"/><player name="Bo" jersey="" battingHand="R" bowlingHand="L" bowlingStyle="Leg & googly")"
    R"( bowlingType="2" bowlingOrder="1" isCaptain="1"/></PlayerDetails></team></League></schedule></cricket>)";

TEST_F(TeamLoading, ARosterReadsAndIsStoredToTheByteUnderItsModesKey) {
    ASSERT_TRUE(XMLReader::ParseXML(kSmallRoster));
    EXPECT_EQ(teams[0].CaptainIndex, 1);
    EXPECT_EQ(teams[0].player(0).BatsmanList.BattingHand, Hand::Left);
    // An empty bowlingType means no bowling type at all, not a default one.
    EXPECT_EQ(teams[0].player(0).BowlerList.bowlingRank, std::nullopt);
    EXPECT_EQ(teams[0].player(1).BowlerList.bowlingRank, BowlingType::LegSpin);

    int mode = 0;
    // A key's place in this list is the numeric value of its PlayMode, so reordering that enum
    // breaks the test.
    for (const char* key : {"teamlist", "teamlist", "teamlistPremierLeague", "teamlistWC", "teamlistArcade",
                            "teamlistArcade", "teamlistArcade", "teamlistTM"}) {
        GameController::setup.PlayModeSelected = static_cast<PlayMode>(mode++);
        SavePlayerPrefs::SetTeamList();
        EXPECT_EQ(preferences().getString(key), kSmallRoster) << key;
        // Some modes share a key. Without the delete, the second of them could pass on the text
        // that the first one stored.
        preferences().deleteKey(key);
    }
}

TEST_F(TeamLoading, ConfidenceFollowsTheBattingOrder) {
    // Filler players go in front so that position 11 exists. They carry only a name, so the other
    // attributes must be optional to the parser.
    ASSERT_TRUE(
        XMLReader::ParseXML(replaced(kSmallRoster, "<player", test::repeated("<player name='x'/>", 10) + "<player")));
    // Position, level, gain and loss. The rows sit on the edges of the bands: 3 is the last with
    // level 5, 4 and 7 enclose level 4, and 8 begins level 3.
    const std::tuple<int, float, float, float> cases[] = {
        {3, 5, 0.5f, 0.25f}, {4, 4, 0.2f, 0.15f}, {7, 4, 0.2f, 0.15f}, {8, 3, 0.1f, 0.05f}, {11, 0, 0, 0}};
    for (const auto& expected : cases) {
        const int position = std::get<0>(expected);
        const PlayerInfo& player = teams[0].player(position);
        EXPECT_EQ(std::tuple(position, player.ConfidenceLevel, player.ConfidenceInc, player.ConfidenceDec), expected);
    }
}

TEST_F(TeamLoading, EachModeTakesItsOwnViewOfTheFixtures) {
    // Every mode parses this same text, so any difference between the results comes from the mode
    // and the parser called.
    const std::string fixtures = "<cricket>" +
                                 test::repeated("<team name='NORTH END' group='B' id='4'><match>9</match></team>", 9) +
                                 "<team name='Last'><match>0</match></team></cricket>";
    ASSERT_TRUE(XMLReader::ParsePremierLeagueTeams(fixtures));
    // The league tidies the name, fills in a missing colour with white and drops the group.
    EXPECT_EQ(std::tie(teams[0].teamName, teams[0].jerseyColor, teams[0].teamGroup),
              std::tuple("North End", "FFFFFF", ""));
    // The fixtures hold no players, so the eleven must have been joined on from elsewhere.
    EXPECT_EQ(teams[9].playerCount(), 11);

    GameController::setup.PlayModeSelected = PlayMode::WorldCup;
    ASSERT_TRUE(XMLReader::ParseWorldCupTeams(fixtures));
    // The World Cup keeps the group and leaves the missing colour empty.
    EXPECT_EQ(std::tie(teams[0].teamId, teams[0].jerseyColor, teams[0].teamGroup), std::tuple(4, "", "B"));

    GameController::setup.PlayModeSelected = PlayMode::QuickPlay;
    ASSERT_TRUE(XMLReader::ParseWorldCupTeams(fixtures));
    EXPECT_EQ(teams.size(), 10u);
    EXPECT_TRUE(teams[0].MatchList.empty());
}

TEST_F(TeamLoading, AConfirmedRosterReturnsOnlyInItsOwnMode) {
    ASSERT_TRUE(load(PlayMode::PremierLeague));
    // Only the index is changed here, so the last check also shows that the player's own captain
    // flag is brought into line on reload.
    teams[3].CaptainIndex = 9;
    SavePlayerPrefs::SetTeamList();

    ASSERT_TRUE(load(PlayMode::QuickPlay));
    EXPECT_NE(teams[3].CaptainIndex, 9);
    ASSERT_TRUE(load(PlayMode::PremierLeague));
    EXPECT_EQ(teams[3].CaptainIndex, 9);
    EXPECT_TRUE(teams[3].player(9).isCaptain);
}

TEST_F(TeamLoading, AFailedLoadLeavesTheTeamsAlone) {
    ASSERT_TRUE(load(PlayMode::PremierLeague));
    const std::vector<TeamInfo> before = teams;
    // One team more than is loaded, so its player details have no team to go to.
    std::vector<TeamInfo> tooMany = before;
    tooMany.push_back(before[0]);

    EXPECT_FALSE(GUIDelta::GetPremierLeagueTeams("Nowhere"));
    EXPECT_FALSE(XMLReader::LoadXML("Nowhere.xml"));
    EXPECT_FALSE(XMLReader::ParsePremierLeagueTeams("<cricket><team name='No fixtures'></team></cricket>"));
    EXPECT_FALSE(XMLReader::ParsePlayerDetails(writeRoster(tooMany)));
    EXPECT_FALSE(XMLReader::ParseXML(replaced(kSmallRoster, "name=\"Bo\"", "")));
    EXPECT_TRUE(teams == before);
}

/// `text` without the first element that starts with `start`, up to the end of `end`.
std::string withoutFirst(std::string text, std::string_view start, std::string_view end) {
    // The end is searched for from the start's position, so an earlier match is not taken. For
    // "ab<p/>c" with "<p" and "/>", from is 2 and 4 + 2 - 2 = 4 characters go, leaving "abc". A
    // start that is not found makes erase throw.
    const std::size_t from = text.find(start);
    text.erase(from, text.find(end, from) + end.size() - from);
    return text;
}

TEST_F(TeamLoading, AFileThatBreaksTheSquadsRulesLoadsNoTeams) {
    constexpr const char* kRoster = "Teams/PremierLeagueTeams.xml";
    constexpr const char* kFixtures = "PremierLeagueMatches/PremierLeagueMatches.xml";
    const std::string roster = *resources().text(kRoster);
    const std::string fixtures = *resources().text(kFixtures);
    struct Damage {
        const char* file;
        std::string text;
        // True when the damage must also stop QuickPlay from loading.
        bool quickPlayToo;
    };
    // The stray closing tag matters because the parser does not match closing names, so it closes
    // one level too many. Opponent 10 lies outside the ids 0 to 9, while 0 is a valid id and has
    // to be refused for another reason.
    const Damage damage[] = {
        {kRoster, withoutFirst(roster, "<player ", "/>"), true},
        {kRoster, withoutFirst(roster, "<team ", "</team>"), false},
        {kRoster, replaced(roster, "<team name=\"Emberfall", "</PlayerDetails><team name=\"Emberfall"), true},
        {kRoster, replaced(roster, "isKeeper=\"1\"", ""), true},
        {kFixtures, withoutFirst(fixtures, "<team ", "</team>"), false},
        {kFixtures, replaced(fixtures, "<match>9</match>", "<match>10</match>"), false},
        {kFixtures, replaced(fixtures, "<match>9</match>", "<match>0</match>"), false},
    };
    ASSERT_TRUE(load(PlayMode::PremierLeague));
    const std::vector<TeamInfo> before = teams;
    for (const auto& [file, text, quickPlayToo] : damage) {
        resourceFiles().replaced[file] = text;
        EXPECT_FALSE(load(PlayMode::PremierLeague)) << text;
        EXPECT_TRUE(teams == before) << text;
        EXPECT_EQ(load(PlayMode::QuickPlay), !quickPlayToo) << text;
        resourceFiles().replaced.clear();
        // The QuickPlay load may have replaced the teams, and the next round compares against the
        // league's.
        ASSERT_TRUE(load(PlayMode::PremierLeague));
    }
}

TEST_F(TeamLoading, ADamagedStoredRosterGivesWayToTheShippedOne) {
    for (PlayMode mode : {PlayMode::QuickPlay, PlayMode::PremierLeague}) {
        ASSERT_TRUE(load(mode));
        const std::vector<TeamInfo> shipped = teams;
        const std::string sound = writeRoster(shipped);
        const std::string_view key = rosterKey(mode);
        Random random(11);
        // Three chosen cases come first: no text, a well-formed roster that is far too small, and
        // extreme nesting. Prefixes cut at 1, 98, 195 and so on follow, and mutations fill the
        // list up to 1500.
        std::vector<std::string> texts{"", kSmallRoster, test::repeated("<a>", 200'000)};
        for (std::size_t length = 1; length < sound.size(); length += 97) texts.push_back(sound.substr(0, length));
        while (texts.size() < 1500) texts.push_back(test::mutated(sound, random));

        for (const std::string& text : texts) {
            preferences().setString(key, text);
            ASSERT_TRUE(load(mode)) << text;
            // Not an equality, since a mutated roster may still be valid and be accepted as it
            // stands.
            ASSERT_GE(teams.size(), shipped.size()) << text;
            ASSERT_TRUE(std::ranges::all_of(teams, canTakeTheField)) << text;
            // A key that is still there means the stored text was accepted, so only the squad
            // rules apply. Otherwise the shipped teams must be back and the rejected text kept
            // under the damaged key.
            if (preferences().hasKey(key)) continue;
            ASSERT_TRUE(teams == shipped) << text;
            ASSERT_EQ(preferences().getString(damagedKey(key)), text);
        }
        preferences().deleteKey(key);
    }
}

TEST_F(TeamLoading, PlayerNamesComeTeamByTeam) {
    EXPECT_EQ(XMLReader::LoadPlayerNames("<PlayerNames><League><team><player name='A'/><player name='B'/></team>"
                                         "<team><player name='C'/></team></League></PlayerNames>"),
              (std::vector<std::string>{"A", "B", "C"}));
}

}  // namespace
}  // namespace cricket
