#include <gmock/gmock.h>

#include "autoplay/match/Scorer.h"
#include "data/save/AutoSave.h"
#include "data/teams/FlagHolder.h"
#include "engine/ui/Image.h"
#include "frontend/FrontEnd.h"
#include "frontend/results/GameOverDisplay.h"
#include "frontend/tournament/League.h"

namespace cricket {
namespace {

using testing::StartsWith;

class MatchEnd : public FrontEnd {
protected:
    /// Whoever is to win hits one four; every other ball bowls a batsman.
    void playOut(Side winner) {
        autoplay::Scorer scorer{session()};
        while (scorer.awaitBall()) {
            const bool hitOut =
                GameController::battingSide() == winner && GameController::battingTeam().currentMatchScores == 0;
            scorer.post(autoplay::Scorer::resultOf(hitOut ? autoplay::Call{.runsScored = 4, .isBoundary = true}
                                                          : autoplay::Call{.wicketType = WicketType::Bowled}));
        }
        await("summary");
    }

    void playLeagueMatch(Side winner) {
        profile.values["userTickets"] = 20;
        launch();
        startLeague();
        tap({"leaguePlay", "elevenContinue", "feeConfirm"});
        tossAndStart();
        playOut(winner);
    }

    static int matchesPlayed() { return League().leagueStage().record().played(); }

    /// Ten bowled, a maiden and a four.
    static constexpr int kEventCoins = 10 * 6 + 12 + 4;
};

TEST_F(MatchEnd, TheCeremonyBooksAndPaysOnceAndLeadsOnToTheNextMatch) {
    playLeagueMatch(Side::User);
    EXPECT_THAT(textOf("resultLine"), StartsWith("You won the match by "));
    tap({"summaryBatting", "battingCardBack", "summaryBowling", "bowlingCardBack", "summaryNext"});
    EXPECT_EQ(coins(), 0);

    // Whichever step the game is killed after, the profile holds the save or the result, never both or neither.
    runUntil([this] {
        const bool paid = profile.values.contains("userCoins");
        EXPECT_NE(profile.values.contains("Tour-PremierLeague"), paid);
        EXPECT_EQ(std::get<std::string>(profile.values["PremierLeague"]).starts_with("0|0|1|"), paid);
        return shown("result");
    });
    const int earned = coins();
    EXPECT_EQ(earned, 1000 + kEventCoins);
    EXPECT_EQ(textOf("coinsEarned"), std::to_string(earned));
    EXPECT_THAT(textOf("resultMargin"), testing::HasSubstr(" WON BY "));

    GameOverDisplay::instance()->ShowMe();
    tap("resultPlayOn");
    await("leaguePage");
    EXPECT_EQ(coins(), earned);
    EXPECT_EQ(matchesPlayed(), 1);
    EXPECT_EQ(textOf("entryFeeDue"), "20");
}

TEST_F(MatchEnd, AMatchClosedAtItsSummaryResumesThereAndLeavingBooksIt) {
    playLeagueMatch(Side::User);
    const std::string result = textOf("resultLine");
    launch();
    tap({"league", "leaguePlay"});
    await("summary");
    EXPECT_EQ(textOf("resultLine"), result);

    tap("summaryHome");
    await("mainPage");
    EXPECT_EQ(coins(), 1000 + kEventCoins);
    EXPECT_EQ(matchesPlayed(), 1);
    EXPECT_EQ(AutoSave::ReadFile(), "");
}

TEST_F(MatchEnd, ALostEliminatorEndsTheLeagueWithTheKnockedOutPopup) {
    profile.values["PremierLeaguePlayOff"] = "1&8&0&6-2|8-4##";
    profile.values["PremierLeagueOvers"] = 2;
    launch();
    tap({"league", "playOffPlay", "elevenContinue"});
    tossAndStart();
    playOut(Side::Computer);
    tap("summaryNext");
    await("result");
    EXPECT_FALSE(shown("resultPlayOn"));
    tap({"resultExit", "knockedOutClose", "league"});
    EXPECT_TRUE(shown("oversPage"));
}

TEST_F(MatchEnd, EachCrestOpensBesideItsOwnTeamAndQuickPlayCanBeReplayed) {
    profile.values["doubleRewards"] = 1;
    launch();
    tap({"quickPlay", "overs0", "oversNext", "teamNext", "elevenContinue"});
    swipeUp();
    const bool heads = Random{playRandom()}.range(0, 100) <= 50;
    tap({heads ? "tossHeadsOrBat" : "tossTailsOrBowl", "tossTailsOrBowl"});
    runUntil([] { return scenes().active().name() == "Stadium"; });
    run(0.1);
    playOut(Side::User);

    const auto firstCrest = [] {
        return std::get<std::string>(static_cast<Image*>(ui().findShown("crest0"))->texture->source);
    };
    EXPECT_EQ(firstCrest(), FlagHolder::SearchFlagByName(GameController::opponentTeam().abbrevation));
    tap("summarySwap");
    EXPECT_EQ(firstCrest(), FlagHolder::SearchFlagByName(GameController::myTeam().abbrevation));
    EXPECT_EQ(textOf("resultLine"), "You won the match by 10 wickets");

    tap({"summaryNext", "resultPlayOn"});
    await("oversPage");
    EXPECT_EQ(coins(), 2 * (50 + kEventCoins));
}

}  // namespace
}  // namespace cricket
