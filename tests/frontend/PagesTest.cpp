#include "data/storage/StoredKeys.h"
#include "engine/ui/Button.h"
#include "frontend/FrontEnd.h"
#include "frontend/economy/Store.h"
#include "frontend/economy/TemporaryStore.h"
#include "frontend/setup/TossPage.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/shell/Popups.h"

namespace cricket {
namespace {

using Pages = FrontEnd;

TEST_F(Pages, AFirstStartFillsTheWalletClearsOldSavesAndGreetsOnce) {
    profile.values = {{"Exhibition", "old"}, {"TestMatch", "kept"}};
    launch("Preloader");
    run(10);
    tap("welcomeOk");
    await("mainPage");
    EXPECT_EQ(std::pair(textOf("coins"), textOf("tickets")), std::pair(std::string{"20"}, std::string{"5"}));
    EXPECT_EQ(preferences().getString("Settings"), "1|1|1|1|");
    EXPECT_FALSE(preferences().hasKey("Exhibition"));
    EXPECT_TRUE(preferences().hasKey("TestMatch"));

    profile.values["Exhibition"] = "new";
    launch("Preloader");
    await("mainPage");
    EXPECT_NEAR(clock().now(), 5, 0.5);
    EXPECT_TRUE(preferences().hasKey("Exhibition"));
}

TEST_F(Pages, TheBackKeyRetracesEveryStepAndNoButtonIsDead) {
    using Route = std::vector<std::string_view>;
    const std::pair<Route, Route> routes[] = {
        {{"quickPlay", "overs1", "oversNext", "teamNext"}, {"teamPage", "oversPage", "mainPage", "mainPage"}},
        {{"openSettings"}, {"mainPage"}},
        {{"exitGame"}, {"mainPage"}},
        {{"openStore", "ticketsTab", "ticketPack4"}, {"store", "mainPage"}},
        {{"league", "overs0", "oversNext", "teamNext", "openPointsTable"}, {"leaguePage", "mainPage"}},
        {{"league", "leagueReset"}, {"leaguePage", "mainPage"}},
        {{"league", "leaguePlay", "elevenContinue"}, {"elevenPage", "leaguePage", "mainPage"}},
    };
    profile.values["userTickets"] = 20;
    launch();
    for (const auto& [buttons, pages] : routes) {
        for (const std::string_view name : buttons) {
            tap(name);
            for (const Button* button : ui().pressableButtons()) EXPECT_TRUE(button->onClick) << button->name;
        }
        for (const std::string_view page : pages) {
            backKey();
            EXPECT_TRUE(shown(page) && !shown("popup")) << page << " after " << buttons.back();
        }
    }
    EXPECT_EQ(tickets(), 20);
}

TEST_F(Pages, ThePlayOffsGoBackToTheMainPageAndAFinishedMatchWaitsForAnAnswer) {
    profile.values["PremierLeaguePlayOff"] = "1&8&0&6-2|8-4##";
    launch();
    tap("league");
    backKey();
    EXPECT_TRUE(shown("mainPage"));

    tap({"league", "playOffPlay", "elevenContinue"});
    await("tossPage");
    backKey();
    EXPECT_TRUE(shown("tossPage"));
    tossAndStart();
    dictateMatch(Side::User);
    backKey();
    EXPECT_TRUE(shown("summary"));
    tap("summaryNext");
    await("result");
    backKey();
    EXPECT_TRUE(shown("result"));
    tap("resultPlayOn");
    await("playOffs");
}

TEST_F(Pages, APopupOverAPopupStillGivesThePageBack) {
    launch();
    tap("openStore");
    Popups::instance()->open("noVid");
    Popups::instance()->open("noInternet");

    NavigationBack::instance()->disableDeviceBack = true;
    backKey();
    EXPECT_TRUE(shown("popup"));

    NavigationBack::instance()->disableDeviceBack = false;
    backKey();
    EXPECT_EQ(GameController::menu.pageName, "store");
    backKey();
    EXPECT_TRUE(shown("mainPage"));
}

TEST_F(Pages, OfflineThePlayingAndBuyingDoorsStayShut) {
    launch();
    device().online = false;
    for (const char* door : {"quickPlay", "league", "openStore", "rateUs"}) {
        tap(door);
        EXPECT_EQ(textOf("popupTitle"), "NO INTERNET") << door;
        tap("popupButton1");
        EXPECT_TRUE(shown("mainPage"));
    }
}

TEST_F(Pages, SettingsAreStoredWhenThePageCloses) {
    launch();
    tap({"openSettings", "musicSwitch", "quality4"});
    hands.tap(ui().findShown("effectsVolume")->screenRect().centre());
    run(0.1);
    EXPECT_EQ(preferences().getString("Settings"), "1|1|1|1|");
    backKey();
    EXPECT_EQ(preferences().getString("Settings"), "0|1|1|0.5|");
    EXPECT_EQ(device().qualityLevel, 4);
}

TEST_F(Pages, QuickPlayIsPlayedAsItWasSetUp) {
    launch();
    tap("quickPlay");
    EXPECT_FALSE(pressable("oversNext"));
    tap({"overs1", "oversNext", "hard", "teamPageBack", "overs1", "oversNext"});
    EXPECT_EQ(preferences().getString("exdiff"), "medium");
    tap({"hard", "myTeamRight", "opponentLeft", "teamNext", "elevenContinue"});
    tossAndStart();

    EXPECT_EQ(GameController::setup.difficultyMode, Difficulty::Hard);
    EXPECT_EQ(GameController::match.totalOvers, 5);
    EXPECT_EQ(preferences().getString("ETM"), "2|0");
    EXPECT_EQ(GameController::userBats(), GameController::setup.meFirstBatting);
}

TEST_F(Pages, ANameTooLongForTheSquadListIsCutForTheMatch) {
    launch();
    tap({"quickPlay", "overs0", "oversNext"});
    TeamInfo& mine = GameController::myTeam();
    mine.player(1).PlayerName = "Bartholomewxy";
    mine.player(2).PlayerName = "Christophers";
    tap("teamNext");
    EXPECT_EQ(mine.player(1).PlayerName, "Bartholome");
    EXPECT_EQ(mine.player(2).PlayerName, "Christophers");
}

TEST_F(Pages, ALostTossCanBeRedoneForAVideoAndAWonOneGivesTheChoice) {
    launch();
    tap({"quickPlay", "overs0", "oversNext", "teamNext", "elevenContinue"});
    await("tossPage");
    backKey();
    for (const bool wins : {false, true}) {
        flipCoin();
        callToss(wins);
        run(3);
        ASSERT_EQ(pressable("tossAgain"), !wins);
        if (!wins) watchVideo("tossAgain");
    }
    tap("tossTailsOrBowl");
    EXPECT_FALSE(GameController::setup.meFirstBatting);
    EXPECT_TRUE(shown("loading"));
}

TEST_F(Pages, LeavingTheTossInMidAirAbandonsIt) {
    launch();
    tap({"quickPlay", "overs0", "oversNext", "teamNext", "elevenContinue"});
    flipCoin();
    callToss(true);
    TossPage::instance()->Back();
    run(5);
    EXPECT_TRUE(shown("teamPage"));
    EXPECT_FALSE(shown("tossPage"));
}

TEST_F(Pages, TheUnsoldPacksAndTheQuickStoresAdviceStillAddUp) {
    profile.values["userTickets"] = 5;
    launch();
    Store::BuyCoins(1);
    EXPECT_EQ(textOf("coins"), "5000");
    EXPECT_EQ(Store::GetDiscountedPercentage(25), 20);
    for (const auto& [needed, pack] : {std::pair{15, 0U}, {16, 1U}, {9999, 3U}}) {
        EXPECT_EQ(TemporaryStore::CalculateIndexValue(needed), pack);
    }
}

TEST_F(Pages, TheStoreSellsTicketsOnlyToWhoeverCanPay) {
    profile.values["userCoins"] = 249;
    launch();
    tap({"openStore", "ticketsTab", "ticketPack0"});
    EXPECT_EQ(textOf("popupMessage"), "You need more Coins!");
    tap("popupButton0");
    watchVideo("coinsForVideo");
    tap({"ticketsTab", "ticketPack0"});
    watchVideo("ticketsForVideo");
    tap("storeBack");
    watchVideo("coinVideo");
    watchVideo("ticketVideo");
    EXPECT_EQ(textOf("coins"), "129");
    EXPECT_EQ(textOf("tickets"), "17");
}

TEST_F(Pages, ShortOfTicketsTheLeagueOffersAWayToThem) {
    profile.values["userTickets"] = 19;
    launch();
    startLeague();
    tap("leaguePlay");
    EXPECT_EQ(textOf("popupTitle"), "INSUFFICIENT TICKETS");
    tap("popupButton0");
    EXPECT_TRUE(pressable("ticketPack0"));
    backKey();

    preferences().setInt("userCoins", 250);
    tap({"leaguePlay", "quickGoToStore", "storeBack", "leaguePlay"});
    backKey();
    tap({"leaguePlay", "quickPack"});
    EXPECT_EQ(textOf("tickets"), "29");
    backKey();
    EXPECT_TRUE(shown("mainPage"));
}

TEST_F(Pages, AFixturesFeeIsTakenOnceHoweverItIsInterrupted) {
    profile.values["userTickets"] = 45;
    launch();
    startLeague();
    tap({"leaguePlay", "elevenContinue", "feeConfirm"});
    EXPECT_EQ(tickets(), 25);

    profile.values["Tour-PremierLeague"] = "<SavedDetail><contr";
    launch();
    tap({"league", "leaguePlay"});
    EXPECT_EQ(textOf("popupTitle"), "MATCH RESTARTS");
    EXPECT_EQ(preferences().getString(damagedKey("Tour-PremierLeague")), "<SavedDetail><contr");
    tap({"popupButton1", "leaguePlay", "elevenContinue"});
    tossAndStart();
    EXPECT_EQ(tickets(), 25);
}

TEST_F(Pages, ResettingTheLeagueAsksFirstAndThenLeavesNothing) {
    launch();
    startLeague();
    preferences().setString("Tour-PremierLeague", "a match");
    tap({"leagueReset", "popupButton1"});
    EXPECT_TRUE(preferences().hasKey("PremierLeague"));
    tap({"leagueReset", "popupButton0", "oversPageBack", "league"});
    EXPECT_TRUE(shown("oversPage"));
    for (const char* key :
         {"PremierLeague", "PremierLeaguePointsTable", "PremierLeagueMatchIndex", "Tour-PremierLeague"}) {
        EXPECT_FALSE(preferences().hasKey(key)) << key;
    }
}

TEST_F(Pages, NoDamagedKeyKeepsTheUserFromALeagueMatch) {
    profile.values["userTickets"] = 40;
    profile.values["userCoins"] = 77;
    launch();
    startLeague();
    const PreferenceMap sound = profile.values;
    for (const char* key : {"PremierLeague", "PremierLeaguePointsTable", "PremierLeagueMatchIndex",
                            "PremierLeagueOvers", "PremierLeaguePlayOff", "premierleaguemti", "DailyRewards"}) {
        for (const PreferenceValue& damage : {PreferenceValue{""}, PreferenceValue{"9|&#-"}, PreferenceValue{-7}}) {
            SCOPED_TRACE(key);
            profile.values = sound;
            if (key == std::string_view{"PremierLeaguePlayOff"}) profile.values.erase("PremierLeague");
            profile.values[key] = damage;
            launch();
            tap("league");
            if (shown("popup")) tap("popupButton1");
            if (shown("oversPage")) tap({"overs0", "oversNext", "teamNext"});
            EXPECT_EQ(std::pair(coins(), tickets()), std::pair(77, 40));
            tap({"leaguePlay", "elevenContinue", "feeConfirm"});
            EXPECT_EQ(tickets(), 20);
            EXPECT_EQ(GameController::selectedOvers(), 10);
        }
    }
}

}  // namespace
}  // namespace cricket
