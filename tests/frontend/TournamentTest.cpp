/*
 * Plays whole competitions by booking results, with no ball bowled, and judges them by the text
 * left in the preferences. Each League is built for one step and dropped, so a season passes from
 * match to match through the store. A league match takes two calls in order:
 * checkForLeagueMatchCompletion, which settles what comes before the user's match, then the
 * booking of the result. The World Cup and the T20 cup use static functions and keys of their own,
 * with the user's team taken from GameController.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/storage/StoredKeys.h"
#include "data/teams/GUIDelta.h"
#include "frontend/Outcomes.h"
#include "frontend/results/Settlement.h"
#include "frontend/tournament/T20Cup.h"
#include "frontend/tournament/WorldCup.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

using testing::StartsWith;

class Tournament : public testing::Test {
protected:
    Tournament() {
        GameController::reset();
        GameController::setup.PlayModeSelected = PlayMode::PremierLeague;
        EXPECT_TRUE(GUIDelta::GetPremierLeagueTeams());
    }

    /// Reads the store afresh for each half, as the league page and the end of the match do.
    static Standing playNext(MatchOutcome (*outcome)()) {
        League().checkForLeagueMatchCompletion();
        // The outcome is made twice, once for the result and once for its text, so the function
        // passed in has to return the same match on each call.
        return League().UpdateXKVIndiaTournamentData(outcome(), outcome().resultText("OPP"));
    }

    static std::string stored(std::string_view key) { return preferences().getString(key); }

    TestEngine game;
};

TEST_F(Tournament, EveryTeamsLeagueStageAddsUp) {
    for (int team = 0; team < League::kTeamCount; ++team) {
        // Clears the season of the team before, as the loop runs ten full seasons in one store.
        League::ClearPremierLeagueTournamentInfo();
        GameController::setup.myTeamIndex = team;
        for (const MatchInfo& fixture : GameController::myTeam().MatchList) {
            ASSERT_EQ(playNext(aWin), Standing::StillIn);
            EXPECT_EQ(GameController::setup.opponentTeamIndex, fixture.teamID);
        }

        const PointsTable table = League().leagueStage().table();
        int points = 0;
        for (int other = 0; other < League::kTeamCount; ++other) {
            EXPECT_EQ(table.row(other).played, 9);
            points += table.row(other).points;
        }
        // Ten teams meeting once make 10 * 9 / 2 = 45 matches, and each shares out 2 points
        // whether won or tied, so the sum is 90 however the other matches fell.
        EXPECT_EQ(points, 90);
        // Nine wins give the user 18 points. Each rival has lost to the user and can reach 16 at
        // most, so first place does not depend on the other results.
        EXPECT_EQ(table.SortPointsTable().front(), team);
        EXPECT_EQ(preferences().getInt("PremierLeagueMatchIndex"), 45);
    }
}

TEST_F(Tournament, StoresTheSeasonWithATieAsATieWhoeverBattedFirst) {
    GameController::setup.myTeamIndex = 1;
    playNext(aLoss);
    playNext([] { return outcomeOf(100, 100); });
    playNext([] {
        // The user bats second and levels the scores with three wickets down. Wickets in hand must
        // not turn the tie into a win for the chasing side.
        MatchOutcome chased = outcomeOf(100, 100);
        chased.meFirstBatting = false;
        chased.mine.wickets = 3;
        return chased;
    });
    // The list between the bars names the winner of each match: 7 is the side that beat team 1,
    // and -1 stands for a tie in either batting order.
    EXPECT_EQ(stored("PremierLeague"), "0|1|3|7$-1$-1$|OPP WON by 10 wickets.&MATCH  TIED&MATCH  TIED&");
    // One point for each of the two ties and none for the loss.
    EXPECT_EQ(League().leagueStage().table().row(1).points, 2);

    // A table rebuilt from the season books the ties as ties too.
    preferences().setString("PremierLeaguePointsTable", "damaged");
    // The League built here repairs the store as well as reporting the damage, so this has to come
    // before the table is read.
    EXPECT_EQ(League().damage(), Damage::Table);
    const TableRow rebuilt = League().leagueStage().table().row(1);
    EXPECT_EQ(rebuilt.tied, 2);
    EXPECT_EQ(rebuilt.won, 0);
}

TEST_F(Tournament, FinishingOutsideTheTopFourClearsTheLeague) {
    // The place in the table is judged after the ninth match, so even eight losses in a row leave
    // the user in.
    for (int match = 1; match < 9; ++match) ASSERT_EQ(playNext(aLoss), Standing::StillIn);
    EXPECT_EQ(playNext(aLoss), Standing::KnockedOut);
    EXPECT_THAT(preferences().all(), testing::IsEmpty());
}

TEST_F(Tournament, ThePlayOffsReplaceTheLeagueStage) {
    for (int match = 0; match < 9; ++match) playNext(aWin);
    // Read before the league stage is deleted, since the bracket is checked against this order.
    // Nine wins put the user, team 0, at top[0].
    const std::vector<int> top = League().leagueStage().table().SortPointsTable();
    ASSERT_TRUE(League().DeleteLeagueInfo());
    // First meets second and third meets fourth. The two parts after the hash signs stay empty
    // until a play-off has been settled.
    EXPECT_EQ(stored("PremierLeaguePlayOff"), fmt::format("1&0&0&0-{}|{}-{}##", top[1], top[2], top[3]));
    EXPECT_EQ(preferences().all().size(), 1U);
}

TEST_F(Tournament, EveryPathThroughThePlayOffsFromEveryPlace) {
    using enum PlayOffs::Match;
    // `places` count from 0. `results` has one letter for each match the user plays, and `matches`
    // names the match that letter belongs to, so the two are equally long.
    struct Path {
        std::vector<int> places;
        std::string results;
        std::vector<PlayOffs::Match> matches;
    };
    const Path paths[] = {
        {{0, 1}, "WW", {Qualifier1, Final}},
        {{0, 1}, "WL", {Qualifier1, Final}},
        {{0, 1}, "LL", {Qualifier1, Qualifier2}},
        {{0, 1}, "LWW", {Qualifier1, Qualifier2, Final}},
        {{0, 1}, "LWL", {Qualifier1, Qualifier2, Final}},
        {{2, 3}, "L", {Eliminator}},
        {{2, 3}, "WL", {Eliminator, Qualifier2}},
        {{2, 3}, "WWW", {Eliminator, Qualifier2, Final}},
        {{2, 3}, "WWL", {Eliminator, Qualifier2, Final}},
    };
    // Team numbers in finishing order, so place 2 makes team 8 the user. They differ from the
    // places, which shows up any mix of the two.
    const std::array standings{6, 2, 8, 4};
    for (const auto& [places, results, matches] : paths) {
        for (const int place : places) {
            SCOPED_TRACE(fmt::format("place {}, {}", place + 1, results));
            // Writing the bracket straight into the store starts the play-offs without playing a
            // league stage for each path.
            preferences().setString("PremierLeaguePlayOff", PlayOffs(standings, standings[place]).bracket().text());
            Standing standing = Standing::StillIn;
            for (std::size_t match = 0; match < results.size(); ++match) {
                ASSERT_EQ(standing, Standing::StillIn);
                // Called here so that the next match can be read before it is booked. playNext
                // calls it again, so a second call must leave the bracket where it is.
                League().checkForLeagueMatchCompletion();
                ASSERT_EQ(League().playOffs().value().nextMatch(), matches[match]);
                EXPECT_NE(GameController::setup.opponentTeamIndex, standings[place]);
                standing = playNext(results[match] == 'W' ? aWin : aLoss);
            }
            EXPECT_EQ(standing, results.back() == 'W' ? Standing::Champion : Standing::KnockedOut);
            EXPECT_FALSE(League::inProgress());
        }
    }
}

TEST_F(Tournament, WritesTheBracketAsResultsComeIn) {
    // Gives the teams different ranks, so the match without the user is not left to the rule for
    // equal ranks. Team 6 gets rank 7 and team 2 gets rank 3.
    for (int rank = 0; TeamInfo & team : GameController::TeamList) team.rank = ++rank;
    preferences().setString("PremierLeaguePlayOff", "1&8&0&6-2|8-4##");
    League().checkForLeagueMatchCompletion();
    // The first qualifier is settled without the user: 6 beats 2, so the winner opens the middle
    // part and the loser the last part. The third number notes that one match of this stage is
    // done.
    EXPECT_EQ(stored("PremierLeaguePlayOff"), "1&8&1&6-2|8-4#6-#2-");
    playNext(aWin);
    // The user's win puts 8 beside 6 as the second winner, moves the stage to 2 and sets the third
    // number back to 0. Next, 8 meets 2, the side that lost the first qualifier.
    EXPECT_EQ(stored("PremierLeaguePlayOff"), "2&8&0&6-2|8-4#6-8#2-");
    playNext(aWin);
    // Beating 2 writes 8 beside it, which leaves 6 and 8 for the final.
    EXPECT_EQ(stored("PremierLeaguePlayOff"), "3&8&0&6-2|8-4#6-8#2-8");
}

TEST(PlayOffs, ReadsOnlyWhatCouldHaveHappened) {
    EXPECT_TRUE(PlayOffs::parse("2&6&0&6-2|8-4#6-8-6#2-", 10)) << "a repeated third entry is ignored";
    // Well-formed text is not enough. Refused are, among others, a team named twice, a 44 where
    // there are 10 teams, a user 5 who is not in the bracket, a stage 2 with no winners yet, and a
    // user 4 who has already lost to 8.
    for (const char* text : {"", "1&6&0&6-2|8-4#", "1&6&0&6-2|8-##", "1&6&0&6-2|8-6##", "1&6&0&6-2|8-44##",
                             "1&5&0&6-2|8-4##", "1&6&2&6-2|8-4##", "2&6&0&6-2|8-4##", "2&4&0&6-2|8-4#6-8#2-",
                             "3&6&0&6-2|8-4#6-8#2-", "3&6&0&6-2|8-4#6-8#6-6", "4&6&0&6-2|8-4#6-8#2-6"}) {
        EXPECT_FALSE(PlayOffs::parse(text, 10)) << text;
    }
}

TEST_F(Tournament, ADamagedSeasonIsSetAsideAndStartsAfresh) {
    playNext(aWin);
    const std::string sound = stored("PremierLeague");
    // Cuts the text at each shorter length, so losing just the closing separator already counts as
    // damage and no part of a season is taken for a whole one.
    for (std::size_t length = 0; length < sound.size(); ++length) {
        preferences().setString("PremierLeague", sound.substr(0, length));
        EXPECT_EQ(League().damage(), Damage::Progress) << length;
        EXPECT_EQ(stored(damagedKey("PremierLeague")), sound.substr(0, length));
        EXPECT_FALSE(League::inProgress());
    }
}

TEST_F(Tournament, ADamagedTableIsRebuiltAroundTheUsersResults) {
    for (const auto outcome : {aWin, aLoss, aWin}) playNext(outcome);
    // The first text cannot be read as a table. The second can, but it is a newly made table that
    // does not fit the three results in the stored season.
    for (const std::string& damaged : {std::string{"1&1&"}, PointsTable(10).text()}) {
        preferences().setString("PremierLeaguePointsTable", damaged);
        EXPECT_EQ(League().damage(), Damage::Table);
        EXPECT_EQ(stored(damagedKey("PremierLeaguePointsTable")), damaged);
        // The call before has already repaired the table, so a second look finds nothing wrong.
        EXPECT_EQ(League().damage(), Damage::None);
    }
    for (int match = 3; match < 9; ++match) playNext(aWin);
    const PointsTable table = League().leagueStage().table();
    // Two wins before the damage and six after it make 8. With nine played by each team, the
    // rebuilt table has neither lost a match nor booked one twice.
    EXPECT_EQ(table.row(0).won, 8);
    for (int team = 0; team < League::kTeamCount; ++team) EXPECT_EQ(table.row(team).played, 9);
}

class Cups : public Tournament {
protected:
    Cups() {
        // The base fixture loads the league's ten teams, and these cups need sixteen. The ids are
        // then set to the positions in the list, so a team number means the same in both.
        GameController::TeamList.resize(16);
        for (int id = 0; TeamInfo & team : GameController::TeamList) team.teamId = id++;
        GameController::setup.myTeamIndex = 3;
    }

    static Standing playGroupStage(MatchOutcome (*outcome)()) {
        Standing standing = Standing::StillIn;
        // The seven other sides in the group of team 3. The opponent is set by hand here, where
        // the league finds its own.
        for (const int opponent : {1, 0, 8, 10, 11, 2, 13}) {
            // Checked before each match and not after the last, whose standing differs between
            // callers and is returned to them.
            EXPECT_EQ(standing, Standing::StillIn);
            GameController::setup.opponentTeamIndex = opponent;
            standing = WorldCup::UpdateWorldCupTournamentData(outcome(), "result");
        }
        return standing;
    }
};

TEST_F(Cups, TheWorldCupsGroupsArePlayedOutAroundTheUser) {
    EXPECT_EQ(playGroupStage(aWin), Standing::StillIn);
    EXPECT_THAT(stored("worldcup"), StartsWith("0|3|8|3$3$3$3$3$3$3$|result&"));
    EXPECT_EQ(WorldCup::stage(), 1);
    // Who else goes through depends on the other results, so apart from the stage and the user's
    // team only the shape is checked: four pairs and two empty parts.
    EXPECT_THAT(stored("wcplayoff"), testing::MatchesRegex("1&3&0&([0-9]+-[0-9]+[|]){3}[0-9]+-[0-9]+##"));
    // A group's sides meet the other group's in the quarter-finals.
    EXPECT_EQ(WorldCupProgress::WCGroupDetails.at(static_cast<std::size_t>(WorldCup::nextOpponent())), 'B');
    // Two groups of eight give 2 * (8 * 7 / 2) = 56 matches, seven for each team.
    EXPECT_EQ(preferences().getInt("WCLeagueMatchIndex"), 56);
    const PointsTable table = PointsTable::parse(stored("WCPointsTable"), 16).value();
    for (int team = 0; team < 16; ++team) EXPECT_EQ(table.row(team).played, 7);

    // The first run ended in the knockout stage, so its progress has to go before another group
    // stage can be played.
    WorldCup::ClearWCTournamentInfo();
    EXPECT_EQ(playGroupStage(aLoss), Standing::KnockedOut);
    EXPECT_THAT(preferences().all(), testing::IsEmpty());
}

TEST_F(Cups, EachWorldCupKnockoutRoundTakesOneWinAndTheOtherWinnersGoOnBesideTheUser) {
    // Between teams of equal rank, the one named first wins.
    preferences().setString("wcplayoff", "1&3&0&0-4|1-5|2-6|3-7##");
    // The user, team 3, beats 7 while 0, 1 and 2 win as the first named of their pairs, so the
    // winners pair up as 0-1 and 2-3. Then 3 beats 2, 0 beats 1, and the final is 0-3.
    const std::tuple<int, int, const char*> rounds[] = {
        {1, 7, "2&3&0&0-4|1-5|2-6|3-7#0-1|2-3#"},
        {2, 2, "3&3&0&0-4|1-5|2-6|3-7#0-1|2-3#0-3"},
    };
    for (const auto& [stage, opponent, after] : rounds) {
        EXPECT_EQ(WorldCup::stage(), stage);
        EXPECT_EQ(WorldCup::nextOpponent(), opponent);
        EXPECT_EQ(WorldCup::UpdateWorldCupTournamentData(aWin(), ""), Standing::StillIn);
        EXPECT_EQ(stored("wcplayoff"), after);
    }
    EXPECT_EQ(WorldCup::nextOpponent(), 0);
    EXPECT_EQ(WorldCup::UpdateWorldCupTournamentData(aWin(), ""), Standing::Champion);
    EXPECT_FALSE(preferences().hasKey("wcplayoff"));

    // Goes back to the second round, to show that a loss before the final also ends the cup and
    // clears the store.
    preferences().setString("wcplayoff", "2&3&0&0-4|1-5|2-6|3-7#0-1|2-3#");
    EXPECT_EQ(WorldCup::UpdateWorldCupTournamentData(aLoss(), ""), Standing::KnockedOut);
    EXPECT_THAT(preferences().all(), testing::IsEmpty());
}

TEST_F(Tournament, AWorldCupOfTheShippedTeamsGoesFromItsGroupsToItsFinalOneWinAMatch) {
    GameController::setup.PlayModeSelected = PlayMode::WorldCup;
    ASSERT_TRUE(GUIDelta::GetWorldCupTeams());
    std::vector<std::string> path;
    std::set<int> opponents;
    Settlement settled;
    do {
        GameController::setup.opponentTeamIndex = WorldCup::nextOpponent();
        opponents.insert(GameController::setup.opponentTeamIndex);
        // settleMatch works from the scores left on the two teams, so 120 against 80 makes each
        // match a win for the user.
        GameController::myTeam().currentMatchScores = 120;
        GameController::opponentTeam().currentMatchScores = 80;
        settled = settleMatch(0, 1);
        // Notes the stage just played and the page to open next, which is empty once the cup is
        // over. The limit of 12 in the loop ends a cup that never finishes.
        path.push_back(fmt::format("{} {}", settled.match.stage, settled.nextPage.value_or("over")));
    } while (settled.standing == Standing::StillIn && path.size() < 12);

    EXPECT_EQ(settled.standing, Standing::Champion);
    // Four group matches at stage 0, then one match in each of the three knockout rounds: seven
    // wins in all.
    EXPECT_THAT(path, testing::ElementsAre("0 WCLeague", "0 WCLeague", "0 WCLeague", "0 WCLeague", "1 WCfixtures",
                                           "2 WCfixtures", "3 over"));
    EXPECT_FALSE(opponents.contains(GameController::setup.myTeamIndex));
    EXPECT_THAT(preferences().all(), testing::Not(testing::Contains(testing::Key("wcplayoff"))));
}

TEST_F(Cups, TheT20CupFillsEachRoundAndEndsWithALoss) {
    GameController::cup.tournamentStr = "0&3&2&0&draw";
    GameController::setup.oversSelectedIndex = 2;
    // The number of matches in a round, then the text and the status expected once the last of
    // them is booked.
    const std::tuple<int, const char*, const char*> stages[] = {
        {8, "1&3&2&0&draw&3-3|3-3|3-3|3-3&&", "QUARTER FINAL"},
        {4, "2&3&2&0&draw&3-3|3-3|3-3|3-3&3-3|3-3&", "SEMI FINAL"},
        {2, "3&3&2&0&draw&3-3|3-3|3-3|3-3&3-3|3-3&3-3|", "FINAL"},
    };
    for (const auto& [matches, tour, status] : stages) {
        // Each call books the winner of one match, so the round needs 8, 4 or 2 calls before the
        // stage moves on. Team 3 is named every time, hence the rows of 3-3.
        for (int match = 0; match < matches; ++match) EXPECT_EQ(T20Cup::tournamentUpdate(3), Standing::StillIn);
        EXPECT_EQ(stored("tour"), tour);
        EXPECT_EQ(stored("tstatus"), status);
    }
    EXPECT_EQ(T20Cup::tournamentUpdate(3), Standing::Champion);
    // The user is team 3, so naming 5 as the winner counts as a loss.
    EXPECT_EQ(T20Cup::tournamentUpdate(5), Standing::KnockedOut);
    EXPECT_THAT(preferences().all(), testing::IsEmpty());
    EXPECT_EQ(GameController::cup.TournamentStage, 0);
}

}  // namespace
}  // namespace cricket
