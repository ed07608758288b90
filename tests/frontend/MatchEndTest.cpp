/*
 * Plays matches to a dictated winner through the real pages and checks what is shown, stored and
 * paid once they end. The fixture's helpers stop at two different points: a league match is left
 * at its summary, before anything is booked, while a play-off goes on to the result popup. Stored
 * values outlive a launch, so a test can write progress first, launch into it, or launch again to
 * stand for a restart. The last two tests use no pages of their own but run the automatic player
 * and judge it by the events it reports.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "autoplay/league/LeagueCommand.h"
#include "data/save/AutoSave.h"
#include "data/teams/FlagHolder.h"
#include "engine/ui/Image.h"
#include "frontend/FrontEnd.h"
#include "frontend/results/GameOverDisplay.h"
#include "frontend/tournament/League.h"
#include "platform/Scratch.h"

namespace cricket {
namespace {

using testing::StartsWith;

class MatchEnd : public FrontEnd {
protected:
    // Twenty tickets are exactly one league fee, so the match can start and nothing is left over.
    void playLeagueMatch(Side winner) {
        profile.values["userTickets"] = 20;
        launch();
        startLeague();
        tap({"leaguePlay", "elevenContinue", "feeConfirm"});
        tossAndStart();
        dictateMatch(winner);
    }

    /// Up to the result of the user's next play-off.
    void playPlayOff(const char* bracket, std::optional<Side> winner) {
        // The bracket has to be stored before the launch; the league button then opens the
        // play-offs instead of the league page.
        profile.values["PremierLeaguePlayOff"] = bracket;
        profile.values["PremierLeagueOvers"] = 2;
        launch();
        tap("league");
        playNextPlayOff(winner);
    }

    /// From the play-off page to the result popup.
    void playNextPlayOff(std::optional<Side> winner) {
        // No fee is confirmed on this path, unlike in a league match.
        tap({"playOffPlay", "elevenContinue"});
        tossAndStart();
        dictateMatch(winner);
        tap("summaryNext");
        await("result");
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
        // The coins key is absent until the first payment, so its mere presence tells whether the
        // match has been paid.
        const bool paid = profile.values.contains("userCoins");
        EXPECT_NE(profile.values.contains("Tour-PremierLeague"), paid);
        EXPECT_EQ(std::get<std::string>(profile.values["PremierLeague"]).starts_with("0|0|1|"), paid);
        return shown("result");
    });
    const int earned = coins();
    // A league win pays 1000 on top of the 76 for events, so 1076.
    EXPECT_EQ(earned, 1000 + kEventCoins);
    EXPECT_EQ(textOf("coinsEarned"), std::to_string(earned));
    EXPECT_THAT(textOf("resultMargin"), testing::HasSubstr(" WON BY "));

    // Showing the popup a second time must not pay again, which the unchanged balance below
    // proves.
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
    // The match is over but not booked when the game restarts, so play has to lead back to the
    // summary without an eleven or a fee.
    launch();
    tap({"league", "leaguePlay"});
    await("summary");
    EXPECT_EQ(textOf("resultLine"), result);

    // Home skips the result popup, yet the match must be booked and paid just as by the next
    // button.
    tap("summaryHome");
    await("mainPage");
    EXPECT_EQ(coins(), 1000 + kEventCoins);
    EXPECT_EQ(matchesPlayed(), 1);
    EXPECT_EQ(AutoSave::ReadFile(), "");
}

TEST_F(MatchEnd, ALostEliminatorEndsTheLeagueWithTheKnockedOutPopup) {
    playPlayOff("1&8&0&6-2|8-4##", Side::Computer);
    // The eliminator is lost, so there is no further match to offer.
    EXPECT_FALSE(shown("resultPlayOn"));
    tap({"resultExit", "knockedOutClose", "league"});
    EXPECT_TRUE(shown("oversPage"));
}

TEST_F(MatchEnd, TiedPlayOffsThatKeepTheUserInLeadOnToHisNextMatch) {
    // A tie goes to the user in the bracket, so the eliminator and qualifier 2 both take him on to the final.
    playPlayOff("1&8&0&6-2|8-4##", std::nullopt);
    EXPECT_EQ(textOf("resultBanner"), "MATCH TIED");
    tap("resultPlayOn");
    // A newly made League is asked, so the answer doesn't come from an object the test kept.
    EXPECT_EQ(League().playOffs().value().nextMatch(), PlayOffs::Match::Qualifier2);
    playNextPlayOff(std::nullopt);
    tap("resultPlayOn");
    EXPECT_EQ(League().playOffs().value().nextMatch(), PlayOffs::Match::Final);
    playNextPlayOff(Side::User);
    EXPECT_EQ(textOf("tournamentVerdict"), "YOU WON THE\nTOURNAMENT!");
    EXPECT_EQ(preferences().getInt("PremierLeagueTeamsSelected"), 0);
}

TEST_F(MatchEnd, ATieShowsNoMarginAndAWonFinalBringsTheCup) {
    launch();
    tap({"quickPlay", "overs0", "oversNext", "teamNext", "elevenContinue"});
    tossAndStart();
    dictateMatch(std::nullopt);
    EXPECT_EQ(textOf("resultLine"), "Match Tied");
    tap("summaryNext");
    await("result");
    EXPECT_EQ(textOf("resultBanner"), "MATCH TIED");
    EXPECT_EQ(textOf("resultMargin"), "");
    EXPECT_FALSE(shown("tournamentVerdict"));
    EXPECT_FALSE(shown("doubledCoins"));
    EXPECT_TRUE(pressable("resultPlayOn"));

    // This relaunches into a bracket that stands at the final, so a single win settles the
    // tournament.
    playPlayOff("3&0&0&1-2|0-3#2-0#1-0", Side::User);
    EXPECT_EQ(textOf("tournamentVerdict"), "YOU WON THE\nTOURNAMENT!");
    EXPECT_FALSE(shown("resultBanner"));
    EXPECT_FALSE(shown("resultPlayOn"));
    EXPECT_FALSE(League::inProgress());
}

TEST_F(MatchEnd, EachCrestOpensBesideItsOwnTeamAndQuickPlayCanBeReplayed) {
    profile.values["doubleRewards"] = 1;
    launch();
    tap({"quickPlay", "overs0", "oversNext", "teamNext", "elevenContinue"});
    // The user chases here, which is why his win is counted in wickets below.
    tossAndStart(Side::Computer);
    dictateMatch(Side::User);

    const auto firstCrest = [] {
        // The cast is unchecked and the pointer is used at once, so the crest must be an image
        // that is on show.
        return std::get<std::string>(static_cast<Image*>(ui().findShown("crest0"))->texture->source);
    };
    EXPECT_EQ(firstCrest(), FlagHolder::SearchFlagByName(GameController::opponentTeam().abbrevation));
    tap("summarySwap");
    EXPECT_EQ(firstCrest(), FlagHolder::SearchFlagByName(GameController::myTeam().abbrevation));
    EXPECT_EQ(textOf("resultLine"), "You won the match by 10 wickets");

    tap("summaryNext");
    await("result");
    EXPECT_TRUE(shown("doubledCoins"));
    tap("resultPlayOn");
    await("oversPage");
    // The doubling covers the reward and the events alike: 2 * (50 + 76) = 252.
    EXPECT_EQ(coins(), 2 * (50 + kEventCoins));
}

TEST_F(MatchEnd, ThePauseMenuLeadsToTheSettingsAndOutToTheMainPage) {
    launch();
    tap({"quickPlay", "overs0", "oversNext", "teamNext", "elevenContinue"});
    tossAndStart();
    tap({"battingCardContinue", "bowlingCardContinue"});
    await("positioningLesson");
    tap({"pause", "pauseSettings"});
    backKey();
    EXPECT_FALSE(shown("settings"));
    tap("quit");
    // The confirmation is answered only where it is offered.
    if (pressable("quitLeave")) tap("quitLeave");
    await("mainPage");
    EXPECT_EQ(coins(), 0);
}

TEST(AutomaticPlayer, PlaysWholeLeaguesFromAnEmptyProfile) {
    using autoplay::Skill;
    // Plays one league from the seed and returns how it finished, or an empty string if no league
    // event was reported.
    const auto finishOf = [](std::uint64_t seed, autoplay::PlayerOptions player) {
        std::string finish;
        autoplay::playLeague({.seed = seed, .player = player}, nullptr, [&finish](const autoplay::Line& line) {
            if (line["event"] == "league") finish = line["finish"];
        });
        return finish;
    };
    EXPECT_EQ(finishOf(1, {.skill = Skill::Novice, .chaos = true}), "knockedOut");
    // Even an expert loses the odd knockout match.
    EXPECT_TRUE(std::ranges::any_of(std::array{1, 2, 3, 4, 5, 6, 7, 8},
                                    [&](int seed) { return finishOf(seed, {.skill = Skill::Expert}) == "champion"; }));
}

TEST(AutomaticPlayer, PlaysOnTheProfilesServicesAndTellsOfEachVideoThatPays) {
    const ScratchFolder profile;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the league reads it.
    std::ofstream(profile.path + "/services.json") << R"({"max":{"failure":"start"}})";
    std::vector<autoplay::Line> videos;
    std::string finish;
    autoplay::playLeagueIn(profile.path, {.seed = 1}, [&](const autoplay::Line& line) {
        if (line["event"] == "video") videos.push_back(line);
        if (line["event"] == "league") finish = line["finish"];
    });
    EXPECT_FALSE(finish.empty());
    // With MAX never started, the tickets that the league's fees need come from AdMob's videos.
    const auto ticketsFromAdmob =
        std::ranges::count(videos, autoplay::Line{{"event", "video"}, {"network", "admob"}, {"reward", "tickets"}});
    EXPECT_GT(ticketsFromAdmob, 0);
    // Whole lines are compared, so one video from another network or with another reward would
    // make the counts differ.
    EXPECT_EQ(ticketsFromAdmob, std::ssize(videos));
}

}  // namespace
}  // namespace cricket
