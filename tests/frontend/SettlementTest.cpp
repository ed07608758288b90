/*
 * Checks what happens once a match is over: the coins paid, the page that comes next, the fees,
 * the achievements and the players honoured. Most tests are tables of cases, where a row sets up
 * global game state and stored preferences and then calls one function. That state is shared
 * through GameController and preferences(), so it has to be reset and filled in before the call.
 * The player tests need none of it and work on teams built from bare figures.
 */
#include "frontend/results/Settlement.h"

#include <gtest/gtest.h>

#include "data/GameController.h"
#include "data/achievements/AchievementTable.h"
#include "data/save/AutoSave.h"
#include "data/teams/GUIDelta.h"
#include "frontend/economy/CoinsTable.h"
#include "frontend/economy/PaymentProcess.h"
#include "frontend/results/AchievementsWon.h"
#include "frontend/results/BestPlayers.h"
#include "frontend/setup/ModeKeys.h"
#include "support/TestEngine.h"

namespace cricket {
namespace {

using enum PlayMode;

// These are leads in runs, added to an opponent's total of 100, so a win is 101, a tie 100 and a
// loss 99.
constexpr int kWin = 1;
constexpr int kTie = 0;
constexpr int kLoss = -1;

// One finished match and what its settlement must give. An empty nextPage does not by itself mean
// a defeat: winning a final also ends the tournament, and only knockedOut tells the two apart.
struct Payout {
    PlayMode mode;
    int stage;
    const char* playOffs;  ///< The stored bracket of the league or the world cup.
    int lead;
    int baseCoins;
    const char* nextPage;  ///< Empty where the tournament is over.
    bool knockedOut = false;
};

// The number before the first & equals the stage of the rows that use the bracket. Rounds are
// separated by #, so the ## here leaves the two later rounds empty.
constexpr const char* kQualifier1 = "1&0&0&0-1|2-3##";
constexpr const char* kEliminator = "1&0&1&2-3|0-1#3-#2-";
constexpr const char* kQualifier2 = "2&0&0&2-1|0-3#1-0#2-";
constexpr const char* kFinal = "3&0&0&1-2|0-3#2-0#1-0";
// The four pairs of the first round are followed by empty rounds; the semi-final text fills the
// second with 0-1|2-3 and the final text adds 0-2.
constexpr const char* kWorldCupQuarterFinal = "1&0&0&0-4|1-5|2-6|3-7##";
constexpr const char* kWorldCupSemiFinal = "2&0&0&0-4|1-5|2-6|3-7#0-1|2-3#";
constexpr const char* kWorldCupFinal = "3&0&0&0-4|1-5|2-6|3-7#0-1|2-3#0-2";

// Losing the first qualifier pays nothing but leads on to the fixtures, while losing the
// eliminator pays 500 and knocks the side out. A tie in the eliminator or second qualifier is
// treated like a win, with 975 coins and a next page.
constexpr Payout kPayouts[] = {
    {QuickPlay, 0, "", kWin, 50, "quickPlay"},
    {QuickPlay, 0, "", kLoss, 0, "quickPlay"},
    {T20Cup, 0, "", kWin, 1000, "fixtures"},
    {T20Cup, 1, "", kTie, 1050, "fixtures"},
    {T20Cup, 2, "", kLoss, 500, "", true},
    {T20Cup, 3, "", kWin, 2050, ""},
    {PremierLeague, 0, "", kTie, 1000, "PremierLeague"},
    {PremierLeague, 0, "", kLoss, 0, "PremierLeague"},
    {PremierLeague, 1, kQualifier1, kWin, 1950, "PremierLeaguefixtures"},
    {PremierLeague, 1, kQualifier1, kLoss, 0, "PremierLeaguefixtures"},
    {PremierLeague, 1, kEliminator, kWin, 975, "PremierLeaguefixtures"},
    {PremierLeague, 1, kEliminator, kLoss, 500, "", true},
    {PremierLeague, 1, kEliminator, kTie, 975, "PremierLeaguefixtures"},
    {PremierLeague, 2, kQualifier2, kWin, 975, "PremierLeaguefixtures"},
    {PremierLeague, 2, kQualifier2, kLoss, 500, "", true},
    {PremierLeague, 2, kQualifier2, kTie, 975, "PremierLeaguefixtures"},
    {PremierLeague, 3, kFinal, kWin, 2450, ""},
    {PremierLeague, 3, kFinal, kLoss, 500, "", true},
    {WorldCup, 0, "", kLoss, 0, "WCLeague"},
    {WorldCup, 1, kWorldCupQuarterFinal, kWin, 2700, "WCfixtures"},
    {WorldCup, 2, kWorldCupSemiFinal, kLoss, 1000, "", true},
    {WorldCup, 3, kWorldCupFinal, kWin, 4700, ""},
    {SuperOver, 0, "", kWin, 0, "landingPage"},
    {TestMatch, 0, "", kTie, 625, "landingPage"},
};

// Returns void because the ASSERT macros leave the function with a plain return. The reset has to
// come first, or it would wipe the mode, stage and scores set after it.
void finishMatch(const Payout& match) {
    GameController::reset();
    GameController::setup.PlayModeSelected = match.mode;
    ASSERT_TRUE(GUIDelta::GetPremierLeagueTeams());
    // Both cups get the stage, so a row need not say which of them its mode reads.
    GameController::cup.TournamentStage = GameController::worldCup.WCTournamentStage = match.stage;
    // Looks at the first character, so an empty bracket stores nothing.
    if (*match.playOffs)
        preferences().setString(match.mode == WorldCup ? "wcplayoff" : "PremierLeaguePlayOff", match.playOffs);
    ASSERT_EQ(League().damage(), Damage::None);
    GameController::myTeam().currentMatchScores = 100 + match.lead;
    GameController::opponentTeam().currentMatchScores = 100;
    // The flags and the save are set on purpose, so the test can see whether settling the match
    // clears them.
    setFlag(keysOf(match.mode).paid, true);
    setFlag(keysOf(match.mode).teamChosen, true);
    AutoSave::WriteFile("a finished match");
}

TEST(Settlement, PaysAndLeadsOnByModeStageAndResult) {
    for (const Payout& match : kPayouts) {
        // The row number comes from the address, which works because match is a reference into the
        // table; a copy would have an unrelated address.
        SCOPED_TRACE(fmt::format("row {}", &match - kPayouts));
        // Made anew for each row, so coins and flags from one payout do not carry over into the
        // next.
        const TestEngine game;
        finishMatch(match);
        const Settlement settled = settleMatch(30, 1);

        // The 30 passed to settleMatch is paid on top of the base: a world cup final won gives 30
        // + 4700 = 4730.
        EXPECT_EQ(preferences().getInt("userCoins"), 30 + match.baseCoins);
        EXPECT_EQ(preferences().getInt("userEarnedCoins"), 30 + match.baseCoins);
        // No next page at all and an empty name both compare equal to the empty text in the table.
        EXPECT_EQ(settled.nextPage.value_or(""), match.nextPage);
        EXPECT_EQ(settled.showsKnockedOut, match.knockedOut);
        EXPECT_EQ(preferences().getInt(keysOf(match.mode).paid), 0);
        // The chosen team is kept while a tournament goes on. A quick match has a next page too
        // but is no tournament, so its flag must be cleared.
        EXPECT_EQ(preferences().getInt(keysOf(match.mode).teamChosen), isTournament(match.mode) && *match.nextPage);
        if (match.mode == T20Cup) {
            EXPECT_EQ(preferences().hasKey("tour"), *match.nextPage != '\0');
        }
        EXPECT_EQ(AutoSave::ReadFile(), "");
    }
}

TEST(Prices, FeesFollowTheModeAndItsStoredLength) {
    const TestEngine game;
    GameController::reset();
    // The second figure is an index into the lengths, not a number of overs. The last row holds an
    // index out of range, 77, and is charged 20 like index 2.
    for (const auto& [mode, overs, tickets] : {std::tuple{PremierLeague, 2, 20},
                                               {PremierLeague, 3, 40},
                                               {T20Cup, 3, 40},
                                               {WorldCup, 5, 100},
                                               {TestMatch, 9, 150},
                                               {SuperOver, 0, 0},
                                               {PremierLeague, 77, 20}}) {
        // GenerateAmount takes no arguments, so the mode and its stored length must be in place
        // before it is called.
        GameController::setup.PlayModeSelected = mode;
        preferences().setInt(keysOf(mode).overs, overs);
        EXPECT_EQ(PaymentProcess::GenerateAmount(), tickets) << static_cast<int>(mode) << ", " << overs;
    }
}

TEST(Prices, ALengthNeverChosenIsPlayedAndChargedAsADamagedOne) {
    const TestEngine game;
    GameController::reset();
    for (const PlayMode mode : {QuickPlay, T20Cup, PremierLeague, WorldCup, TestMatch}) {
        GameController::setup.PlayModeSelected = mode;
        // An absent key is measured first and the impossible -5 second; both must lead to the same
        // length and the same fee.
        preferences().deleteKey(keysOf(mode).overs);
        const int absentLength = storedOversIndex(mode);
        const int absentFee = PaymentProcess::GenerateAmount();
        preferences().setInt(keysOf(mode).overs, -5);
        EXPECT_EQ(absentLength, storedOversIndex(mode)) << static_cast<int>(mode);
        EXPECT_EQ(absentFee, PaymentProcess::GenerateAmount()) << static_cast<int>(mode);
    }
}

TEST(Prices, TheCoinTablesKeysAreBuiltFromTheirRows) {
    EXPECT_EQ(CoinsTable::CoinsEarned().at("30OverMatchWonMedium"), 960);
    // In a tournament key the round and result come before the overs, WCQF and Won and then 50; in
    // a plain match key the result follows them.
    EXPECT_EQ(CoinsTable::CoinsEarned().at("WCQFWon50OverMatchEasy"), 3000);
    EXPECT_EQ(CoinsTable::CoinsEarned().at("PremierLeagueFLost20OverMatchEasy"), 7500);
    EXPECT_EQ(CoinsTable::CoinsDetail().at("20OverMatchWonEasy"), "Win a 20 over match under easy difficulty");
}

TEST(AchievementsWon, AWinCountsOnlyForTheMatchJustWon) {
    const TestEngine game;
    GameController::reset();
    AchievementTable::SetAchievementValues(15);
    for (const std::string name : {"Run Feast", "Excelsior!"}) {
        preferences().setInt(name + " Trigger0", 1);
        preferences().setInt(name + " Coins", 40);
    }
    // Both achievements are triggered at 40 coins, so the amount is 40 + 40 = 80, while the count
    // is 1.
    EXPECT_EQ(ScreenThreeDetails().coinAmount, 80);
    EXPECT_EQ(ScreenThreeDetails().count, 1);
}

// The rows below fill these fields by position, so their order must not change: {0, 0, 4, 30, 24}
// is four wickets for 30 runs in 24 balls.
struct Figures {
    int runs = 0;
    int ballsFaced = 0;
    int wickets = 0;
    int runsGiven = 0;
    int ballsBowled = 0;
};

TeamInfo teamOf(const std::vector<Figures>& players) {
    TeamInfo team;
    for (const Figures& each : players) {
        team.PlayerList.push_back(
            {.BatsmanList = {.RunsScored = each.runs, .BallsPlayed = each.ballsFaced},
             .BowlerList = {.RunsGiven = each.runsGiven, .BallsBowled = each.ballsBowled, .Wicket = each.wickets}});
    }
    return team;
}

TEST(BestPlayers, BreaksTiesAsAScorerWould) {
    struct Case {
        const PlayerInfo* (*choose)(const TeamInfo&);
        std::vector<Figures> players;
        int best;
    };
    // Equal runs go to fewer balls, then to the earlier player. Bowlers are ranked by runs per
    // ball before wickets: four for 30 off 24 costs 7.5 an over and loses to 6. Players 2 and 3
    // are then level on cost and wickets, and the one with 12 balls beats the one with 6. For the
    // man of the match, 15 runs and a wicket beat either 30 runs or two wickets alone.
    const Case cases[] = {
        {bestBatsman, {{57, 40}, {57, 38}, {57, 38}, {12, 2}}, 1},
        {bestBatsman, {{0, 9}}, -1},
        {bestBowler, {{0, 0, 4, 30, 24}, {0, 0, 0, 6, 6}, {0, 0, 1, 6, 6}, {0, 0, 1, 12, 12}}, 3},
        {bestBowler, {{0, 0, 1, 17, 1}, {}}, -1},
        {GetManOfTheMatch, {{4, 1}}, -1},
        {GetManOfTheMatch, {{0, 0, 2, 9}, {34, 20}, {30, 19}}, 2},
        {GetManOfTheMatch, {{30, 5}, {15, 30, 1}, {0, 0, 2}}, 1},
        {GetManOfTheMatch, {{0, 0, 2, 20}, {0, 0, 2, 19}, {29, 1}}, 1},
    };
    for (const Case& each : cases) {
        const TeamInfo team = teamOf(each.players);
        const PlayerInfo* best = each.choose(team);
        // The subtraction gives an index because the choice points into this team's own list; -1
        // stands for nobody chosen.
        EXPECT_EQ(best ? best - team.PlayerList.data() : -1, each.best) << "row " << &each - cases;
    }
}

TEST(BestPlayers, ATieHonoursTheSideOfTheBetterPlayer) {
    const TeamInfo mine = teamOf({{20}});
    TeamInfo theirs = teamOf({{24}});
    // A lead of four runs, 24 against 20, is not enough to take the honour from the first side; 25
    // is.
    EXPECT_EQ(&honouredTeam(mine, theirs), &mine);
    theirs = teamOf({{25}});
    EXPECT_EQ(&honouredTeam(mine, theirs), &theirs);
}

}  // namespace
}  // namespace cricket
