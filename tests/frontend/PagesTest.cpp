/*
 * Walks the front end by button names and the back key, and checks which page shows, what the
 * wallet holds and which keys are stored. A test usually sets profile values, launches, taps its
 * way to a page and reads the result from the screen, the preferences or the GameController. Since
 * the profile survives a launch, launching again plays a restart, and tests with tables of cases
 * restore or overwrite it between cases. Modes that the buttons don't reach are set directly in
 * GameController, after the taps that would otherwise choose their own mode.
 */
#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "content/kit/Kit.h"
#include "data/Mutations.h"
#include "data/storage/SavePlayerPrefs.h"
#include "data/storage/StoredKeys.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "frontend/FrontEnd.h"
#include "frontend/economy/Store.h"
#include "frontend/economy/TemporaryStore.h"
#include "frontend/league/InCompleteMatchTwo.h"
#include "frontend/setup/ModeKeys.h"
#include "frontend/setup/OverSelection.h"
#include "frontend/setup/PlayingXI.h"
#include "frontend/setup/TeamSelection.h"
#include "frontend/setup/TossPage.h"
#include "frontend/shell/MainPage.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/shell/Popups.h"

namespace cricket {
namespace {

using Pages = FrontEnd;

TEST_F(Pages, AFirstStartFillsTheWalletClearsOldSavesAndGreetsOnce) {
    // One key is to be cleared by the first start and the other is to survive it, so a start that
    // wiped everything would fail too.
    profile.values = {{"Exhibition", "old"}, {"TestMatch", "kept"}};
    launch("Preloader");
    run(10);
    tap("welcomeOk");
    await("mainPage");
    EXPECT_EQ(std::pair(textOf("coins"), textOf("tickets")), std::pair(std::string{"20"}, std::string{"5"}));
    EXPECT_EQ(preferences().getString("Settings"), "1|1|1|1|");
    EXPECT_FALSE(preferences().hasKey("Exhibition"));
    EXPECT_TRUE(preferences().hasKey("TestMatch"));

    // The key is written again after the first start, so finding it later shows that clearing is
    // done once and not at each start.
    profile.values["Exhibition"] = "new";
    launch("Preloader");
    await("mainPage");
    // The clock starts again with the launch, or it would already be past 10. Nothing is tapped
    // this time, so a greeting that waited for an answer would keep the main page away.
    EXPECT_NEAR(clock().now(), 5, 0.5);
    EXPECT_TRUE(preferences().hasKey("Exhibition"));
}

TEST_F(Pages, AWalletOfTheWrongFormIsReadForWhatItSaysAndSetAsideAsItStood) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // A sound ticket count stands beside the damaged coins, to show that one bad value doesn't
    // spoil the other.
    constexpr int kTickets = 3;
    struct Case {
        PreferenceValue stored;
        int balance;
        // Whether a toast names the new balance.
        bool told;
    };
    // Fractions are cut, so " 12.9 " gives 12 without a word. Numbers out of range go to the
    // nearest end: -5 becomes 0 and 2147483648, one above the largest int, becomes that int. What
    // holds no finite number falls back to the 20 coins of a first start. The string with a zero
    // byte needs its length given, or it would end at that byte.
    const Case cases[] = {{"774.0", 774, false},
                          {" 12.9 ", 12, false},
                          {-5, 0, true},
                          {"2147483648", kMost, true},
                          {"9999999999", kMost, true},
                          {"abc", 20, true},
                          {std::string{"\0\xFF\x41", 3}, 20, true},
                          {"Inf", 20, true},
                          {"", 20, true}};
    for (const auto& [stored, balance, told] : cases) {
        SCOPED_TRACE(std::visit([](const auto& value) { return fmt::format("{}", value); }, stored));
        // The copy set aside by the case before would otherwise still be there and could hide that
        // this case made none.
        profile.values.erase(damagedKey("userCoins"));
        profile.values["userCoins"] = stored;
        profile.values["userTickets"] = kTickets;
        launch("Preloader");
        await("mainPage");
        EXPECT_EQ(std::pair(coins(), tickets()), std::pair(balance, kTickets));
        EXPECT_EQ(textOf("coins"), std::to_string(balance));
        // The copy keeps the stored type as well as the value, so -5 stays a number. It is made
        // even for forms that are read without a toast, such as "774.0".
        EXPECT_EQ(profile.values.at(damagedKey("userCoins")), stored);
        const auto mentions = [&](const std::string& toast) { return toast.find(fmt::format("{} coins", balance)); };
        // Four cases end at 20 coins, so the count also relies on the list of toasts starting
        // empty at each launch.
        EXPECT_EQ(std::ranges::count_if(device().toasts,
                                        [&](const auto& toast) { return mentions(toast) != std::string::npos; }),
                  told ? 1 : 0);
    }
}

TEST_F(Pages, TheBackKeyRetracesEveryStepAndNoButtonIsDead) {
    using Route = std::vector<std::string_view>;
    // The buttons are tapped in order, then the back key is pressed once for each page listed. All
    // routes share one launch, so each must end on the main page, where the next begins. The later
    // league routes rely on the league that the first of them sets up.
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
            // Checked after each tap, so popups and pages passed on the way are covered and not
            // just the last one.
            for (const Button* button : ui().pressableButtons()) EXPECT_TRUE(button->onClick) << button->name;
        }
        for (const std::string_view page : pages) {
            backKey();
            // A page counts as given back only when no popup is left over it.
            EXPECT_TRUE(shown(page) && !shown("popup")) << page << " after " << buttons.back();
        }
    }
    // The fee is never confirmed on these routes, so the full 20 must remain.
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
    // From the toss until the result is answered the back key must change nothing; only the
    // buttons lead on.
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

// Two dialogs lie over the store, and one press must bring back the store's own name and not that
// of the first dialog.
TEST_F(Pages, APopupOverAPopupStillGivesThePageBack) {
    launch();
    tap("openStore");
    Popups::instance()->open("noVid");
    Popups::instance()->open("noInternet");

    // While this is set the back key is ignored, so the popup has to stay. It is cleared again
    // below, or the remaining presses would do nothing.
    NavigationBack::instance()->disableDeviceBack = true;
    backKey();
    EXPECT_TRUE(shown("popup"));

    NavigationBack::instance()->disableDeviceBack = false;
    backKey();
    EXPECT_EQ(GameController::menu.pageName, "store");
    backKey();
    EXPECT_TRUE(shown("mainPage"));
}

TEST_F(Pages, ADialogThatNothingOpensYetIsSetUpAsListed) {
    struct Dialog {
        std::string_view name;
        std::string_view title;
        std::string_view message;
        std::string_view first;  ///< Empty when that button is hidden.
        std::string_view second;
    };
    constexpr Dialog kDialogs[] = {
        {"incompletePopup1", "INCOMPLETE MATCH", "You have an unfinished game. Continue it?", "YES", "NO,END IT"},
        {"toss", "REDO TOSS", "Watch a video to redo the toss?", "YES", "NO"},
        {"editPopup", "WARNING", "Discard changes?", "YES", "NO"},
        {"MaxUpgradePopup", "MAX UPGRADE", "Upgrade already maxed.", "OK", ""},
        {"noVid", "NO VIDEO", "No video available at this time", "", "OK"},
        {"googlesignin", "GOOGLE SIGNIN", "Please SignIn into your Google Account", "", "OK"},
        {"FreeRewardsInfo", "REWARDED", "You've won 50 Coins!", "", "OK"},
        {"FreeTickets", "REWARDED", "You've won 1 Ticket!", "", "OK"},
    };
    // Gives an empty string for a button that is hidden or isn't a FaceButton, because the cast of
    // a null pointer is null too. That matches the empty entries of the table.
    const auto answer = [](std::string_view button) -> std::string {
        auto* shownButton = dynamic_cast<kit::FaceButton*>(ui().findShown(button));
        return shownButton ? shownButton->label().text() : "";
    };
    launch();
    for (const Dialog& dialog : kDialogs) {
        Popups::instance()->open(dialog.name);
        EXPECT_EQ(textOf("popupTitle"), dialog.title) << dialog.name;
        EXPECT_EQ(textOf("popupMessage"), dialog.message) << dialog.name;
        EXPECT_EQ(answer("popupButton0"), dialog.first) << dialog.name;
        EXPECT_EQ(answer("popupButton1"), dialog.second) << dialog.name;
        // The dialog is closed before the next is opened, so that no case is stacked on another.
        backKey();
        EXPECT_TRUE(shown("mainPage")) << dialog.name;
    }

    // The warning leaves its second button as the dialog before it left it.
    for (const std::string_view before : {"noVid", "MaxUpgradePopup"}) {
        Popups::instance()->open(before);
        Popups::instance()->open("squadWarning");
        EXPECT_EQ(answer("popupButton0"), "YES");
        // "noVid" shows the second button and "MaxUpgradePopup" hides it, so the two runs expect
        // opposite answers from the same warning.
        EXPECT_EQ(shown("popupButton1"), before == "noVid") << before;
        backKey();
        backKey();
    }
}

TEST_F(Pages, OfflineThePlayingAndBuyingDoorsStayShut) {
    launch();
    // The connection is cut after the launch, so the main page is already up and only the doors
    // are tested.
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
    // A tap in the middle of the slider sets it to half, which is the 0.5 expected in the stored
    // text.
    hands.tap(ui().findShown("effectsVolume")->screenRect().centre());
    run(0.1);
    // The changes are already made on the page, but the stored text must still be the old one
    // until the page closes.
    EXPECT_EQ(preferences().getString("Settings"), "1|1|1|1|");
    backKey();
    EXPECT_EQ(preferences().getString("Settings"), "0|1|1|0.5|");
    // The quality goes to the device and has no part in the stored text above.
    EXPECT_EQ(device().qualityLevel, 4);
}

TEST_F(Pages, QuickPlayIsPlayedAsItWasSetUp) {
    launch();
    tap("quickPlay");
    // A length must be picked before the page lets the user go on.
    EXPECT_FALSE(pressable("oversNext"));
    // Picks hard and then goes back to the lengths, which drops that choice: on return the stored
    // difficulty is medium, so hard is picked again below.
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
    // A reference is needed, since the names have to change in the very team that the match will
    // use.
    TeamInfo& mine = GameController::myTeam();
    mine.player(1).PlayerName = "Bartholomewxy";
    mine.player(2).PlayerName = "Christophers";
    tap("teamNext");
    // Thirteen letters are too many and are cut to ten, while the twelve of the other name still
    // fit and stay whole.
    EXPECT_EQ(mine.player(1).PlayerName, "Bartholome");
    EXPECT_EQ(mine.player(2).PlayerName, "Christophers");
}

TEST_F(Pages, QuickPlayStartsAfreshAndALengthNotYetPickedCountsAsTheLongest) {
    profile.values["Exhibition"] = "an unfinished match";
    launch();
    tap("quickPlay");
    EXPECT_FALSE(preferences().hasKey("Exhibition"));
    EXPECT_FALSE(pressable("oversNext"));
    // The longest length is already stored as the fallback, though none counts as picked and the
    // next button stays shut.
    EXPECT_EQ(preferences().getInt("QPOvers"), 2);
    backKey();

    using enum PlayMode;
    // The last number says how many lengths are offered, so the third button can be pressed only
    // where it is 3.
    for (const auto& [mode, key, longest, packages] :
         {std::tuple{T20Cup, "T20Overs", 3, 2}, {WorldCup, "WCOvers", 5, 3}}) {
        GameController::setup.PlayModeSelected = mode;
        OverSelection::instance()->ShowMe();
        EXPECT_EQ(preferences().getInt(key), longest) << key;
        EXPECT_EQ(pressable("overs2"), packages == 3) << key;
        backKey();
        EXPECT_TRUE(shown("mainPage")) << key;
    }

    tap("league");
    EXPECT_EQ(preferences().getInt("PremierLeagueOvers"), 3);
    tap("overs0");
    // The stored value is an index into the lengths and not the number of the button: the league's
    // first button stands for 2.
    EXPECT_EQ(preferences().getInt("PremierLeagueOvers"), 2);
    EXPECT_EQ(GameController::setup.oversSelectedIndex, 2);
    EXPECT_TRUE(pressable("oversNext"));
}

TEST_F(Pages, EachModeTakesItsFeeAndGoesOnToItsToss) {
    struct Mode {
        // Names the mode and where it stands; the fields below it say what the fee page shows,
        // what has been taken and where the user ends up.
        PlayMode mode;
        int stage;  ///< Of the cup or the world cup.
        int oversIndex;
        /// The two lines of the fee's confirmation; empty when nothing is asked before going on.
        std::string_view length;
        std::string_view feeLine;
        // Tickets gone once the page has been left. It is 0 for the two super over modes at this
        // point, although their line names a ticket.
        int fee;
        std::string_view paid;
        std::string_view next;  ///< Empty where the page stays.
    };
    using enum PlayMode;
    constexpr Mode kModes[] = {
        {T20Cup, 0, 3, "20 OVERS MATCH", "ENTRY FEES: 40 TICKETS", 40, "T20Paid", "tossPage"},
        {WorldCup, 0, 4, "30 OVERS MATCH", "ENTRY FEES: 60 TICKETS", 60, "WCPaid", "tossPage"},
        {WorldCup, 1, 4, "", "", 0, "", "tossPage"},
        {SuperOver, 0, 0, "SUPER OVER CHALLENGE", "ENTRY FEES: 1 TICKET", 0, "", "loading"},
        {SuperChase, 0, 0, "SUPER OVER CHALLENGE", "ENTRY FEES: 1 TICKET", 0, "", "loading"},
        {Practice, 0, 0, "", "", 0, "", ""},
        {TestMatch, 0, 6, "", "", 30, "", "tossPage"},
    };
    // Each mode starts from this copy, because the paid flags and refunds of the mode before would
    // otherwise stay in the profile.
    const auto firstProfile = profile.values;
    for (const Mode& mode : kModes) {
        const int number = static_cast<int>(mode.mode);
        profile.values = firstProfile;
        launch();
        tap({"quickPlay", "overs0", "oversNext", "teamNext"});
        // Adds the difference to what is held, so the balance is exactly 100 whatever the launch
        // gave.
        SavePlayerPrefs::SaveUserTickets(100 - tickets(), 0, 0);
        // Set only after the taps, since those choose quick play and would overwrite the mode.
        GameController::setup.PlayModeSelected = mode.mode;
        GameController::setup.oversSelectedIndex = mode.oversIndex;
        GameController::cup.TournamentStage = mode.stage;
        GameController::worldCup.WCTournamentStage = mode.stage;
        preferences().setInt(keysOf(mode.mode).overs, mode.oversIndex);
        PlayingXI::instance()->ShowMe();

        tap("elevenContinue");
        // Where nothing is asked both texts are expected to be empty, which shows that no
        // confirmation came up.
        EXPECT_EQ(textOf("feeLength"), mode.length) << number;
        EXPECT_EQ(textOf("feeAmount"), mode.feeLine) << number;
        if (!mode.length.empty()) {
            EXPECT_EQ(tickets(), 100) << number << ": nothing is taken before the fee is confirmed";
            tap("feeConfirm");
        }
        // Gives the loading or the toss time to come up before the page is judged.
        run(5);
        EXPECT_EQ(tickets(), 100 - mode.fee) << number;
        // The key starts with the number of the mode and holds the fee taken. The default of -1
        // tells a key that was never written from one holding 0.
        EXPECT_EQ(preferences().getInt(fmt::format("{}Refund", number), -1), mode.fee > 0 ? mode.fee : -1) << number;
        if (!mode.paid.empty()) {
            EXPECT_EQ(preferences().getInt(mode.paid), 1) << number;
        }
        EXPECT_TRUE(shown(mode.next.empty() ? "elevenPage" : mode.next)) << number;
    }
}

TEST_F(Pages, EachModeKeepsItsTeamsLengthAndChoiceUnderItsOwnKeys) {
    struct Mode {
        PlayMode mode;
        int oversIndex;
        std::string_view teamsKey;
        // Holds one index for the modes that store only the user's team and "mine|theirs" for
        // those that store both.
        std::string_view teams;  ///< As stored.
        std::string_view chosenKey;
        int lastPlayed;  ///< 0 where it is left alone.
    };
    using enum PlayMode;
    constexpr Mode kModes[] = {
        {T20Cup, 3, "TTM", "3", "T20TeamsSelected", 2}, {WorldCup, 4, "wmti", "3", "WCTeamsSelected", 3},
        {SuperOver, 0, "somti", "3|5", "", 0},          {SuperChase, 0, "scmti", "3|5", "", 0},
        {TestMatch, 7, "TMTI", "3|5", "", 0},           {Practice, 0, "", "", "", 0},
    };
    launch();
    tap({"quickPlay", "overs0", "oversNext"});
    for (const Mode& mode : kModes) {
        const int number = static_cast<int>(mode.mode);
        // Removed for each mode, as one launch serves them all. A mode that leaves the key alone
        // then reads 0 and not the number of the mode before.
        preferences().deleteKey("userLastPlayed");
        // Stored and set here so that the checks after the loop can find them copied to the cup
        // and the level.
        preferences().setString("tour", "0&3&3&0&draw");
        preferences().setInt(keysOf(mode.mode).overs, mode.oversIndex);
        GameController::levels.CurrentLevelCompleted = 4;
        MatchSetup& setup = GameController::setup;
        setup.PlayModeSelected = mode.mode;
        // The two indices differ, so a swapped or doubled team would show in the stored text.
        std::tie(setup.myTeamIndex, setup.opponentTeamIndex) = std::pair{3, 5};
        TeamSelection::instance()->Continue();

        EXPECT_EQ(setup.oversSelectedIndex, mode.oversIndex) << number;
        if (!mode.teamsKey.empty()) {
            // The separator decides how the key is read: "3|5" is stored as text, while a plain
            // "3" is stored as an int.
            const bool asText = mode.teams.find('|') != std::string_view::npos;
            EXPECT_EQ(
                asText ? preferences().getString(mode.teamsKey) : std::to_string(preferences().getInt(mode.teamsKey)),
                mode.teams)
                << number;
        }
        if (!mode.chosenKey.empty()) {
            EXPECT_EQ(preferences().getInt(mode.chosenKey), 1) << number;
        }
        EXPECT_EQ(preferences().getInt("userLastPlayed"), mode.lastPlayed) << number;
    }
    EXPECT_EQ(GameController::cup.tournamentStr, "0&3&3&0&draw");
    EXPECT_EQ(GameController::levels.LevelId, 4);
    // These keys belong to quick play and the league, neither of which is among the modes, so
    // finding one would mean a mode wrote under the wrong key.
    for (const std::string_view unused : {"ETM", "premierleaguemti"}) EXPECT_FALSE(preferences().hasKey(unused));
}

TEST_F(Pages, ALostTossCanBeRedoneForAVideoAndAWonOneGivesTheChoice) {
    launch();
    tap({"quickPlay", "overs0", "oversNext", "teamNext", "elevenContinue"});
    await("tossPage");
    backKey();
    // The toss is lost first. The video then brings a new coin, which the second round flips and
    // wins.
    for (const bool wins : {false, true}) {
        flipCoin();
        callToss(wins);
        run(3);
        // Asserted, because the next line would press a button that isn't there.
        ASSERT_EQ(pressable("tossAgain"), !wins);
        if (!wins) watchVideo("tossAgain");
    }
    // The same button that called tails before the toss now chooses to bowl, so the user doesn't
    // bat first.
    tap("tossTailsOrBowl");
    EXPECT_FALSE(GameController::setup.meFirstBatting);
    EXPECT_TRUE(shown("loading"));
}

TEST_F(Pages, LeavingTheTossInMidAirAbandonsIt) {
    launch();
    tap({"quickPlay", "overs0", "oversNext", "teamNext", "elevenContinue"});
    flipCoin();
    callToss(true);
    // Called while the coin is still in the air, with the outcome already fixed.
    TossPage::instance()->Back();
    // Lets the time of the toss pass, so that anything still waiting for the coin would bring the
    // toss page back and fail the test.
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
    // The value is the index of the pack advised: 15 tickets are still met by the first, 16 need
    // the next, and a need beyond all packs gets the last.
    for (const auto& [needed, pack] : {std::pair{15, 0U}, {16, 1U}, {9999, 3U}}) {
        EXPECT_EQ(TemporaryStore::CalculateIndexValue(needed), pack);
    }
}

TEST_F(Pages, TheStoreSellsTicketsOnlyToWhoeverCanPay) {
    // Just too little for the first pack, so the first try is refused and the same button sells
    // once a video has paid.
    profile.values["userCoins"] = 249;
    launch();
    tap({"openStore", "ticketsTab", "ticketPack0"});
    EXPECT_EQ(textOf("popupMessage"), "You need more Coins!");
    // The warning's first button leads to the coins, where the video button is.
    tap("popupButton0");
    watchVideo("coinsForVideo");
    tap({"ticketsTab", "ticketPack0"});
    watchVideo("ticketsForVideo");
    tap("storeBack");
    watchVideo("coinVideo");
    watchVideo("ticketVideo");
    // The balance takes in both coin videos and the price of the pack.
    EXPECT_EQ(textOf("coins"), "129");
    EXPECT_EQ(textOf("tickets"), "17");
}

TEST_F(Pages, OnlyTheStoreNotesTheVideosItPaysFor) {
    profile.values["userTickets"] = 19;
    profile.values["userCoins"] = 250;
    launch();
    int noted = 0;
    // Returns how often the line was logged while the given videos were watched. The count starts
    // at 0 on each call, so the answers don't add up.
    const auto watchedFor = [&](std::initializer_list<const char*> buttons) {
        noted = 0;
        // Listens only until the lambda returns. The whole line is compared, so its text must
        // match to the letter.
        const LogRedirect listening{[&](LogLevel, std::string_view line) { noted += line == "Free Coins Rewarde"; }};
        for (const char* button : buttons) watchVideo(button);
        return noted;
    };
    startLeague();
    // One ticket short of the fee of 20, so this opens the quick store and not the eleven.
    tap("leaguePlay");
    EXPECT_EQ(watchedFor({"quickVideo"}), 0);
    backKey();
    ASSERT_TRUE(shown("mainPage"));
    EXPECT_EQ(watchedFor({"coinVideo", "ticketVideo"}), 0);
    tap("openStore");
    EXPECT_EQ(watchedFor({"coinsForVideo"}), 1);
    tap("ticketsTab");
    // The store logs the same line for tickets as for coins.
    EXPECT_EQ(watchedFor({"ticketsForVideo"}), 1);
    // The quick store and the store pay 2 each and the main page its own constant; the coin videos
    // add no tickets.
    EXPECT_EQ(tickets(), 19 + 2 + MainPage::kTicketsForVideo + 2);
}

TEST_F(Pages, ShortOfTicketsTheLeagueOffersAWayToThem) {
    profile.values["userTickets"] = 19;
    launch();
    startLeague();
    tap("leaguePlay");
    // Without coins for a pack the league shows this warning; with 250 coins, as set below, the
    // quick store comes up instead.
    EXPECT_EQ(textOf("popupTitle"), "INSUFFICIENT TICKETS");
    tap("popupButton0");
    EXPECT_TRUE(pressable("ticketPack0"));
    backKey();

    preferences().setInt("userCoins", 250);
    // Goes to the full store and back to the league page, then opens the quick store again and
    // closes it with the back key.
    tap({"leaguePlay", "quickGoToStore", "storeBack", "leaguePlay"});
    backKey();
    tap({"leaguePlay", "quickPack"});
    // The pack adds 10 tickets to the 19.
    EXPECT_EQ(textOf("tickets"), "29");
    // A single press reaches the main page, so the purchase must have closed the quick store.
    backKey();
    EXPECT_TRUE(shown("mainPage"));
}

TEST_F(Pages, TheQuickStoresVideoPaysTwoTicketsAndClosesIt) {
    profile.values["userTickets"] = 19;
    profile.values["userCoins"] = 250;
    launch();
    startLeague();
    tap("leaguePlay");
    watchVideo("quickVideo");
    EXPECT_FALSE(shown("quickStore"));
    // 19 and the 2 from the video just cover the fee of 20, and the coins are left alone.
    EXPECT_EQ(tickets(), 21);
    EXPECT_EQ(coins(), 250);
    tap({"leaguePlay", "elevenContinue"});
    EXPECT_TRUE(shown("entryFee"));
}

TEST_F(Pages, AFixturesFeeIsTakenOnceHoweverItIsInterrupted) {
    profile.values["userTickets"] = 45;
    launch();
    startLeague();
    tap({"leaguePlay", "elevenContinue", "feeConfirm"});
    // 45 less the fee of 20. The 25 left would cover a second fee, so taking it twice would show
    // as 5 and not be stopped for want of tickets.
    EXPECT_EQ(tickets(), 25);

    // A save broken off in the middle, which can't be resumed.
    profile.values["Tour-PremierLeague"] = "<SavedDetail><contr";
    launch();
    tap({"league", "leaguePlay"});
    EXPECT_EQ(textOf("popupTitle"), "MATCH RESTARTS");
    // The unreadable text is kept under another key and not thrown away.
    EXPECT_EQ(preferences().getString(damagedKey("Tour-PremierLeague")), "<SavedDetail><contr");
    // No fee is confirmed this time, as the fixture is already paid.
    tap({"popupButton1", "leaguePlay", "elevenContinue"});
    tossAndStart();
    EXPECT_EQ(tickets(), 25);
}

TEST_F(Pages, ASaveWhoseCardCantBeTrueIsPlayedAgainWithoutItsFee) {
    profile.values["userTickets"] = 45;
    launch();
    startLeague();
    tap({"leaguePlay", "elevenContinue", "feeConfirm"});
    tossAndStart();
    // Stops after two balls, so the save holds a match in progress that differs from a new one.
    playMatchUntil([] { return GameController::battingTeam().currentMatchBalls == 2; });
    const std::string sound = std::get<std::string>(profile.values.at("Tour-PremierLeague"));

    // One more of the user's batsmen out than the card has wickets.
    const std::string impossible = test::replaced(sound, "<currentMatchWickets>0", "<currentMatchWickets>1");
    // This save still reads as a whole file; only its numbers contradict each other, so it tests
    // the check of the card and not that of the text.
    profile.values["Tour-PremierLeague"] = impossible;
    launch();
    tap({"league", "leaguePlay"});
    EXPECT_EQ(textOf("popupTitle"), "MATCH RESTARTS");
    EXPECT_EQ(preferences().getString(damagedKey("Tour-PremierLeague")), impossible);
    tap({"popupButton1", "leaguePlay", "elevenContinue"});
    tossAndStart();
    EXPECT_EQ(tickets(), 25);
    // The match begins again from its first ball and doesn't go on from the second.
    EXPECT_EQ(GameController::battingTeam().currentMatchBalls, 0);
}

TEST_F(Pages, TeamFilesThatCantFieldASideSayNoTeamsAndThePageStays) {
    constexpr const char* kRoster = "Teams/PremierLeagueTeams.xml";
    constexpr const char* kFixtures = "PremierLeagueMatches/PremierLeagueMatches.xml";
    profile.values["userTickets"] = 45;
    launch();
    // Both texts are copied before any file is replaced, so each case damages the original and not
    // the result of another.
    const std::string roster = *resources().text(kRoster);
    const std::string fixtures = *resources().text(kFixtures);
    // Renaming one player's tag leaves his side a man short, which must stop both quick play and
    // the league; the missing ninth match concerns the league alone.
    const std::tuple<const char*, std::string, const char*> damage[] = {
        {kRoster, test::replaced(roster, "<player name=\"Arin Valdor\"", "<reserve name=\"Arin Valdor\""), "quickPlay"},
        {kRoster, test::replaced(roster, "<player name=\"Arin Valdor\"", "<reserve name=\"Arin Valdor\""), "league"},
        {kFixtures, test::replaced(fixtures, "<match>9</match>", ""), "league"},
    };
    for (const auto& [file, text, mode] : damage) {
        resourceFiles().replaced[file] = text;
        tap(mode);
        EXPECT_EQ(textOf("popupTitle"), "NO TEAMS") << mode << " " << file;
        tap("popupButton1");
        EXPECT_TRUE(shown("mainPage")) << mode << " " << file;
        // Put back before the next case, so that each meets only its own damage.
        resourceFiles().replaced.clear();
    }
    // Goes on without a new launch, so a refused load must leave nothing behind that blocks a good
    // one.
    startLeague();
    tap({"leaguePlay", "elevenContinue"});
    EXPECT_TRUE(shown("entryFee"));
}

TEST_F(Pages, ResettingTheLeagueAsksFirstAndThenLeavesNothing) {
    launch();
    startLeague();
    // Stands in for an unfinished match, so that the reset has a save to remove as well.
    preferences().setString("Tour-PremierLeague", "a match");
    // The second button declines, and the league must still be there.
    tap({"leagueReset", "popupButton1"});
    EXPECT_TRUE(preferences().hasKey("PremierLeague"));
    // The first button confirms. The league is then opened anew from the main page, to show that
    // it starts with the lengths and finds nothing to resume.
    tap({"leagueReset", "popupButton0", "oversPageBack", "league"});
    EXPECT_TRUE(shown("oversPage"));
    for (const char* key :
         {"PremierLeague", "PremierLeaguePointsTable", "PremierLeagueMatchIndex", "Tour-PremierLeague"}) {
        EXPECT_FALSE(preferences().hasKey(key)) << key;
    }
}

TEST_F(Pages, AResetClearsEachTournamentWhateverItsStage) {
    struct Tournament {
        PlayMode mode;
        // Keys written before the launch, as a tournament in progress would have left them.
        std::vector<std::pair<std::string_view, PreferenceValue>> progress;
        // Those of the keys above that stay after the reset with the value 0; the others must be
        // gone altogether.
        std::vector<std::string_view> zeroed;
        std::string_view next;  ///< Empty where no page opens.
    };
    using enum PlayMode;
    const Tournament tournaments[] = {
        {T20Cup,
         {{"tour", "1&3&3&2&&0-1|2-3&&"}, {"tstatus", "QUARTER FINAL"}, {"T20Paid", 1}, {"T20TeamsSelected", 1}},
         {"T20Paid", "T20TeamsSelected"},
         ""},
        {PremierLeague,
         {{"PremierLeaguePlayOff", "1&8&0&6-2|8-4##"},
          {"Tour-PremierLeague", "a match"},
          {"PremierLeaguePaid", 1},
          {"PremierLeagueTeamsSelected", 1}},
         {"PremierLeaguePaid", "PremierLeagueTeamsSelected"},
         "oversPage"},
        {WorldCup,
         {{"worldcup", "0|3|2|3$3$|a&b&"},
          {"wcplayoff", "1&3&0&3-4##"},
          {"WCPointsTable", "table"},
          {"WCLeagueMatchIndex", 9},
          {"WCPaid", 1},
          {"WCTeamsSelected", 1}},
         {"WCPaid", "WCTeamsSelected"},
         "oversPage"},
    };
    const auto firstProfile = profile.values;
    for (const Tournament& tournament : tournaments) {
        const int number = static_cast<int>(tournament.mode);
        profile.values = firstProfile;
        // Written before the launch, on top of the first profile, so no tournament sees the keys
        // of another.
        for (const auto& [key, value] : tournament.progress) profile.values[std::string{key}] = value;
        launch();
        GameController::setup.PlayModeSelected = tournament.mode;
        // Both stages are set in every case, so the checks below also catch a reset that clears
        // the stage of the wrong tournament.
        GameController::cup.TournamentStage = 1;
        GameController::worldCup.WCTournamentStage = 1;
        InCompleteMatchTwo::showMe();
        tap("popupButton0");

        for (const auto& [key, value] : tournament.progress) {
            const bool zeroed = std::ranges::count(tournament.zeroed, key) != 0;
            // The key must exist exactly when it is listed as zeroed.
            EXPECT_EQ(preferences().hasKey(key), zeroed) << number << " " << key;
            if (zeroed) {
                // Reading 0 alone would prove little, since a missing key reads as 0 too; that is
                // why its presence is checked first.
                EXPECT_EQ(preferences().getInt(key), 0) << number << " " << key;
            }
        }
        EXPECT_EQ(GameController::cup.TournamentStage, tournament.mode == T20Cup ? 0 : 1) << number;
        EXPECT_EQ(GameController::worldCup.WCTournamentStage, tournament.mode == WorldCup ? 0 : 1) << number;
        EXPECT_FALSE(shown("mainPage")) << number;
        if (!tournament.next.empty()) {
            EXPECT_TRUE(shown(tournament.next)) << number;
        }
    }
    EXPECT_EQ(GameController::cup.tournamentStatus, "LEAGUE MATCH");

    // After the league was reset in its play-offs, it starts again with the choice of the length.
    tap("oversPageBack");
    tap("league");
    EXPECT_TRUE(shown("oversPage"));
}

TEST_F(Pages, NoDamagedKeyKeepsTheUserFromALeagueMatch) {
    profile.values["userTickets"] = 40;
    profile.values["userCoins"] = 77;
    launch();
    startLeague();
    // Taken once the league has started, so each round begins with a sound league and damages a
    // single key.
    const PreferenceMap sound = profile.values;
    for (const char* key : {"PremierLeague", "PremierLeaguePointsTable", "PremierLeagueMatchIndex",
                            "PremierLeagueOvers", "PremierLeaguePlayOff", "premierleaguemti", "DailyRewards"}) {
        // Tries an empty text, a text of stray signs and a negative number, which also has the
        // wrong type for the keys that hold text.
        for (const PreferenceValue& damage : {PreferenceValue{""}, PreferenceValue{"9|&#-"}, PreferenceValue{-7}}) {
            SCOPED_TRACE(key);
            profile.values = sound;
            // The bracket is tried without the league's own key beside it.
            if (key == std::string_view{"PremierLeaguePlayOff"}) profile.values.erase("PremierLeague");
            profile.values[key] = damage;
            launch();
            tap("league");
            // Some damage is reported and some is mended silently, so the popup is answered only
            // if it came.
            if (shown("popup")) tap("popupButton1");
            // Where the league can't be kept the user picks length and teams again; otherwise he
            // is already on the league page.
            if (shown("oversPage")) tap({"overs0", "oversNext", "teamNext"});
            // Neither the damage nor its repair may touch the wallet.
            EXPECT_EQ(std::pair(coins(), tickets()), std::pair(77, 40));
            tap({"leaguePlay", "elevenContinue", "feeConfirm"});
            // The fee is taken once, 40 less 20, whichever way the league page was reached.
            EXPECT_EQ(tickets(), 20);
            // Ten overs must come out even when the stored length was the damaged key.
            EXPECT_EQ(GameController::selectedOvers(), 10);
        }
    }
}

}  // namespace
}  // namespace cricket
