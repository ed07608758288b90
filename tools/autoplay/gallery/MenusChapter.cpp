/*
 * Walks through the menus like a user with a script, tapping buttons and picturing the pages and
 * popups they lead to. The tour is split into legs that each launch the game anew but share one
 * profile, so what a leg saves is what the next one finds. States that would take long to reach
 * are written straight into the profile or booked as league results. The legs must run in the
 * order given at the end: the first clears the profile, and the league stage leads to the
 * play-offs that the damaged save is tried on.
 */
#include "autoplay/gallery/Chapters.h"

#include "autoplay/ScriptedPlayer.h"
#include "data/GameController.h"
#include "engine/storage/Preferences.h"
#include "frontend/tournament/League.h"
#include "frontend/tournament/MatchOutcome.h"

namespace cricket::autoplay {
namespace {

/// Long enough for whatever slides or pops in.
constexpr double kSettleSeconds = 1.3;
/// For the banner ad to load, so that the pictures show what it covers.
constexpr double kBannerSeconds = 6;

// Inherits privately, so that the scripted player's taps and waits serve the legs and can't be
// called from outside.
class MenuTour : ScriptedPlayer {
public:
    explicit MenuTour(Gallery& gallery) : ScriptedPlayer(gallery.size()), gallery_(gallery) {}

    void firstStart() {
        profile.values.clear();
        launch("Preloader");
        look("preloader");
        look("welcome");
        tap("welcomeOk");
        await("sevenDays");
        backKey();
        // The calendar is closed with the back key on the first two days, but left open on the
        // third, when it is pictured and claimed.
        for (int day = 2; day <= 3; ++day) {
            letPass(2 * kDay);
            launch();
            if (day < 3) backKey();
        }
        look("seven-day-calendar");
        tap("calendarClaim");
        look("seven-day-claim", 2.6);
        tap("calendarNoThanks");
        look("main-page");
    }

    void mainPage() {
        profile.values["remainingDays"] = 0;
        launch();
        // The time passes after the launch, not before it as in the first leg, so the daily reward
        // comes due while the game is already running.
        letPass(2 * kDay);
        visit({"dailyReward"}, "daily-reward");
        visit({"dailyClaim", "exitGame"}, "exit-popup");
        visit({"popupButton1", "openSettings"}, "settings");
        visit({"settingsBack", "openStore"}, "store-coins");
        visit({"ticketsTab"}, "store-tickets");
        visit({"ticketPack4"}, "insufficient-coins");
        tap({"popupButton1", "storeBack"});
        // Turned off just before the last tap, so the store pages above aren't visited without a
        // connection.
        device().online = false;
        visit({"quickPlay"}, "no-internet-popup");
    }

    void quickPlay() {
        launch();
        run(kBannerSeconds);
        tap({"openSettings", "settingsBack"});
        visit({"quickPlay", "overs1"}, "overs");
        visit({"oversNext"}, "teams");
        visit({"teamNext"}, "playing-eleven");
        // Takes the captaincy away just long enough for the eleven to be refused. CaptainIndex
        // itself doesn't change, so the same player gets it back before the next try.
        GameController::myTeam().player(GameController::myTeam().CaptainIndex).isCaptain = false;
        visit({"elevenContinue"}, "squad-error-popup");
        GameController::myTeam().player(GameController::myTeam().CaptainIndex).isCaptain = true;
        tap({"popupButton1", "elevenContinue"});
        toss();
        runUntil([] { return scenes().active().name() == "Stadium"; });
        run(kSettleSeconds);
        playMatch();
        look("match-summary");
        tap({"summaryBatting", "battingCardBack", "summaryNext"});
        look("ceremony-walk", 2.5);
        look("ceremony-cup", 3.7);
        look("ceremony-team", 2.5);
        await("result");
        look("result");
    }

    void leagueStage() {
        launch();
        visit({"league", "overs0"}, "league-overs");
        visit({"oversNext"}, "league-team");
        tap("teamNext");
        // By these leads the user loses by 9 runs, wins by 24 and by 5, and ties the last.
        bookLeagueMatches({-9, 24, 5, 0});
        look("league");
        visit({"openPointsTable"}, "points-table");
        tap("pointsTableBack");
        // Replaces the saved points table behind the game's back. Only the relaunch makes the
        // league read it, which brings up the popup pictured here.
        profile.values["PremierLeaguePointsTable"] = "1&1&";
        launch();
        visit({"league"}, "table-rebuilt");
        visit({"popupButton1", "leagueReset"}, "reset-popup");
        tap("popupButton1");
        shortOfTicketsAndCoins();
        visit({"leaguePlay"}, "quick-store");
        // Two ticket packs are bought, with a try at playing after each, before the way to the
        // eleven and its entry fee is open.
        visit({"quickPack", "leaguePlay", "quickPack", "leaguePlay", "elevenContinue"}, "entry-fee");
        // Backs out to the league page, since leagueMatch starts with its own tap on "leaguePlay".
        tap({"feeBack", "elevenPageBack"});
        leagueMatch();
        bookLeagueMatches({12, 40, 3, 18});
        look("league-finished");
        visit({"leagueContinue"}, "play-offs");
    }

    /// A play-off match whose save can no longer be read starts again, and so does a league that can't be read.
    void damagedSave() {
        profile.values["Tour-PremierLeague"] = "<SavedDetail><contr";
        launch();
        // The play-offs must already have been reached in the league stage, as this leg writes no
        // play-off state of its own.
        visit({"league", "playOffPlay"}, "match-restarts");
        tap("popupButton1");

        profile.values["PremierLeague"] = "0|0|3|";
        launch();
        visit({"league"}, "league-reset");
        tap("popupButton1");
    }

    /// A tied eliminator still takes the user on to qualifier 2.
    void tiedPlayOff() {
        profile.values["PremierLeaguePlayOff"] = "1&8&0&6-2|8-4##";
        launch();
        tap({"league", "playOffPlay", "elevenContinue"});
        playToResult(std::nullopt);
        look("result-tied-play-off");
    }

    void finals() {
        // The final is written anew for each winner, because playing it uses it up. The computer's
        // win comes last, so that leaving its result leads to the knocked-out page.
        for (const Side winner : {Side::User, Side::Computer}) {
            profile.values["PremierLeaguePlayOff"] = "3&0&0&1-2|0-3#2-0#1-0";
            launch();
            visit({"league"}, "play-offs-final");
            tap({"playOffPlay", "elevenContinue"});
            playToResult(winner);
            look(winner == Side::User ? "result-champions" : "result-runners-up");
        }
        visit({"resultExit"}, "knocked-out");
    }

private:
    /// From the toss to the result popup.
    void playToResult(std::optional<Side> winner) {
        tossAndStart();
        dictateMatch(winner);
        tap("summaryNext");
        await("result");
    }

    // The wait comes first and the picture after it, so successive looks add up.
    void look(std::string_view name, double afterSeconds = kSettleSeconds) {
        run(afterSeconds);
        gallery_.shoot(name);
    }

    // The leading buttons often close what the previous picture left open, as "popupButton1" does
    // before "openSettings". Visits therefore can't be reordered or dropped on their own.
    void visit(std::initializer_list<std::string_view> buttonNames, std::string_view name) {
        tap(buttonNames);
        look(name);
    }

    // Loses the first toss on purpose, then watches a video to toss again and wins. The lost toss
    // is pictured 0.72 + 2.8 = 3.52 seconds after the call, about as long as the 3.5 given to the
    // won one.
    void toss() {
        await("tossPage");
        look("toss-swipe", 0.8);
        flipCoin();
        look("toss-call", 1.05);
        callToss(false);
        look("toss-spin", 0.72);
        look("toss-lost", 2.8);
        watchVideo("tossAgain");
        flipCoin();
        callToss(true);
        look("toss-won", 3.5);
        visit({"tossHeadsOrBat"}, "loading");
    }

    /// Without the coins for the smallest ticket pack, the league can only point to the store.
    void shortOfTicketsAndCoins() {
        // The coins are put back afterwards, because the leg goes on to buy ticket packs and pay
        // an entry fee.
        const int coins = preferences().getInt("userCoins");
        preferences().setInt("userCoins", 0);
        visit({"leaguePlay"}, "insufficient-tickets");
        tap("popupButton1");
        preferences().setInt("userCoins", coins);
    }

    void leagueMatch() {
        tap({"leaguePlay", "elevenContinue", "feeConfirm"});
        playToResult(Side::User);
        look("result-next-match");
        tap("resultPlayOn");
        await("leaguePage");
    }

    /// Behind the league page's back, by the user's lead in runs; then opens the page again.
    void bookLeagueMatches(std::initializer_list<int> leads) {
        constexpr int kOvers = 10;
        constexpr int kParScore = 84;
        for (const int lead : leads) {
            // A new League for each lead, and the setup is read only after its check, so the
            // outcome goes to the teams then due to meet. A lead of -9 books 84 - 9 = 75 against
            // 84, and a lead of 0 books 84 each, a tie.
            League league;
            league.checkForLeagueMatchCompletion();
            const MatchSetup& setup = GameController::setup;
            const MatchOutcome outcome{{setup.myTeamIndex, kParScore + lead, 4, kOvers * kBallsPerOver},
                                       {setup.opponentTeamIndex, kParScore, 6, kOvers * kBallsPerOver},
                                       true,
                                       kOvers};
            league.UpdateXKVIndiaTournamentData(outcome,
                                                outcome.resultText(GameController::opponentTeam().abbrevation));
        }
        tap({"leaguePageBack", "league"});
    }

    Gallery& gallery_;
};

}  // namespace

void pictureMenus(Gallery& gallery) {
    MenuTour tour{gallery};
    tour.firstStart();
    tour.mainPage();
    tour.quickPlay();
    tour.leagueStage();
    tour.damagedSave();
    tour.tiedPlayOff();
    tour.finals();
}

}  // namespace cricket::autoplay
