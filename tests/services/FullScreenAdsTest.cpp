/*
 * Runs videos, interstitials and app-open ads through the ad manager on simulated time, with two
 * networks whose outcomes a test chooses by format. A test normally sets fills and remote settings
 * first, then launches, then steps the engine and reads back the lines the providers reported.
 * Each launch clears those lines but keeps what the game has stored, so a test that needs a first
 * run again empties the store itself.
 */
#include "ServicesTest.h"

namespace cricket {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kVideoSeconds = HouseAds::kVideoSeconds;

// The counter belongs to the fixture and outlives a relaunch, so a test that launches in a loop
// has to reset it.
class FullScreenAds : public ServicesTest {
protected:
    int rewards = 0;

    // True means that the request was accepted, not that a reward will follow: with Admob set to
    // FailsToShow it still returns true and the counter stays at 0.
    bool askForVideo() {
        return ads().ShowRewarded([this] { ++rewards; });
    }
    // Gives both networks the same outcome, so that a test doesn't depend on which of them is
    // asked.
    void fill(AdFormatX format) { settings.max.formats[format] = settings.admob.formats[format] = Fill::Fills; }
    /// Closes the ad on screen, if there is one.
    bool closeAd() {
        // The steps let a requested ad come up before its button is looked for. The 0.6 s
        // afterwards runs whether or not an ad was closed, and counts towards the delays that
        // callers measure.
        game.step(3);
        const bool wasUp = game.tap("CloseAd");
        game.run(0.6);
        return wasUp;
    }
};

TEST_F(FullScreenAds, AVideoHoldsTheGameAndRewardsOnceAtItsEnd) {
    launchAndSettle();
    // A scale other than 1 shows that the end of the video restores the earlier value instead of
    // resetting it.
    clock().setTimeScale(0.5F);
    ASSERT_TRUE(askForVideo());
    const double heldAt = clock().now();
    game.engine().post(KeyEvent{Key::S, true});
    // Stops just short of the end, where the game clock must still stand at heldAt, the key must
    // not have reached the game and a second request must be refused.
    game.run(kVideoSeconds - 0.1);
    EXPECT_EQ(clock().now(), heldAt);
    EXPECT_FALSE(input().keyHeld(Key::S));
    EXPECT_FALSE(askForVideo());
    EXPECT_EQ(rewards, 0);

    // Starting 0.1 s before the nominal end, the limit of 0.3 s lets the video finish at most 0.2
    // s late.
    ASSERT_TRUE(game.runUntil([] { return !ads().isShowingRewarded(); }, 0.3));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(clock().timeScale(), 0.5F);
    // As a network that reports a reward twice would.
    ads().InvokeReward();
    EXPECT_EQ(rewards, 1);
    game.step(3);
    EXPECT_TRUE(ads().HasRewarded());
}

TEST_F(FullScreenAds, AVideoClosedEarlyGrantsNothingAndItsKeyDoesNotReachTheGame) {
    launchAndSettle();
    ASSERT_TRUE(askForVideo());
    game.run(2);
    game.engine().post(KeyEvent{Key::Escape, true});
    game.step();
    EXPECT_FALSE(input().keyPressed(Key::Escape));
    game.engine().post(KeyEvent{Key::Escape, false});
    // Ten seconds is enough for a whole video, as the second half of the test shows, so a reward
    // that was merely late would be caught here.
    game.run(10);
    EXPECT_FALSE(ads().isShowingRewarded());
    EXPECT_EQ(rewards, 0);

    ASSERT_TRUE(askForVideo());
    game.run(10);
    EXPECT_EQ(rewards, 1);
}

TEST_F(FullScreenAds, VideosComeFromMaxAndThenFromAdmob) {
    struct Case {
        Fill max;
        Fill admob;
        const char* shownBy;
        int rewards;
    };
    // Max is asked first, and Admob steps in when Max has no ad. In the third row Max has one but
    // can't show it: the player is rewarded all the same and Admob is not tried. In the last row
    // the failure is Admob's, and nothing is granted.
    for (const Case& each : {Case{Fill::Fills, Fill::Fills, "max show", 1},
                             {Fill::NoFill, Fill::Fills, "admob show", 1},
                             {Fill::FailsToShow, Fill::Fills, "max show", 1},
                             {Fill::NoFill, Fill::FailsToShow, "admob show", 0}}) {
        rewards = 0;
        settings.max.formats[AdFormatX::Rewarded] = each.max;
        settings.admob.formats[AdFormatX::Rewarded] = each.admob;
        launchAndSettle();
        EXPECT_TRUE(askForVideo());
        game.run(kVideoSeconds + 1);
        EXPECT_EQ(count(each.shownBy), 1);
        // The prefixes name no format, so an ad of another kind shown in the meantime would fail
        // this too.
        EXPECT_EQ(count("max show") + count("admob show"), 1);
        EXPECT_EQ(rewards, each.rewards);
        EXPECT_FALSE(ads().isShowingRewarded());
    }
}

TEST_F(FullScreenAds, AnAdmobVideoThatFailsToShowSaysSoRewardsNothingAndCanBeAskedForAgain) {
    settings.max.formats[AdFormatX::Rewarded] = Fill::NoFill;
    settings.admob.formats[AdFormatX::Rewarded] = Fill::FailsToShow;
    launchAndSettle();
    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(askForVideo()) << press;
        // Two seconds cover both the failed show and a new load, without which the second press
        // would be refused.
        game.run(2);
        EXPECT_FALSE(ads().isShowingRewarded());
        EXPECT_EQ(count("admob show Rewarded"), press);
        EXPECT_EQ(device.toasts, std::vector<std::string>(static_cast<std::size_t>(press), "Video Ad not Available!"));
    }
    // A network that reported a reward for it after all would find none to give.
    ads().InvokeReward();
    EXPECT_EQ(rewards, 0);
}

TEST_F(FullScreenAds, ARefusedVideoSaysWhyExceptForADoublePress) {
    // With no fill on either network, a request that gets past the connection check still finds no
    // video.
    settings.max.formats[AdFormatX::Rewarded] = settings.admob.formats[AdFormatX::Rewarded] = Fill::NoFill;
    launchAndSettle();
    device.online = false;
    EXPECT_FALSE(askForVideo());
    device.online = true;
    // Three presses a second apart add only two toasts to the offline one, so one of them is
    // passed over in silence.
    for (int press = 0; press < 3; ++press) {
        EXPECT_FALSE(askForVideo());
        game.run(1);
    }
    EXPECT_THAT(device.toasts,
                ElementsAre("Sorry, No Internet Connection!", "Video Ad not Available!", "Video Ad not Available!"));
    EXPECT_THAT(device.toastLengths, ElementsAre(ToastLength::Long, ToastLength::Short, ToastLength::Short));
}

TEST_F(FullScreenAds, EachRequestTakesTheRewardOverUnlessItIsRefusedOffline) {
    settings.max.formats[AdFormatX::Rewarded] = settings.admob.formats[AdFormatX::Rewarded] = Fill::NoFill;
    launchAndSettle();
    std::string granted;
    // A request refused for want of an ad still leaves its callback behind, and the next one
    // replaces it. The offline request is turned away before that, so "second" stays in place.
    EXPECT_FALSE(ads().ShowRewarded([&] { granted += "first"; }));
    game.run(2);
    EXPECT_FALSE(ads().ShowRewarded([&] { granted += "second"; }));
    game.run(2);
    device.online = false;
    EXPECT_FALSE(ads().ShowRewarded([&] { granted += "offline"; }));
    // As a network that reports a reward late would.
    ads().InvokeReward();
    // The first call uses the callback up. If it did not, the text would read "secondsecond".
    ads().InvokeReward();
    EXPECT_EQ(granted, "second");
}

TEST_F(FullScreenAds, ARewardForAPageThatHasGoneIsDropped) {
    launchAndSettle();
    // Pressing the page's own button ties the reward to that page, which the load below replaces
    // while the video is still running. The video must play to its end, and the new page must be
    // usable afterwards.
    tap("ShowRewarded");
    scenes().load("Page");
    game.run(kVideoSeconds + 1);
    EXPECT_FALSE(ads().isShowingRewarded());
    EXPECT_TRUE(canPress("ShowRewarded"));
}

TEST_F(FullScreenAds, InterstitialsKeepTheRemoteDistanceFromEachOtherAndFromVideos) {
    fill(AdFormatX::Interstitial);
    settings.remote["AdsSettings"] = R"({"NextInterstitialDelay":20})";
    launchAndSettle();
    // Judges by the close button: an ad was shown if there was one to close.
    const auto shownAfter = [&](double seconds, bool staticAd = false) {
        game.run(seconds);
        ads().ShowInterstitial(staticAd);
        return closeAd();
    };
    EXPECT_TRUE(shownAfter(0));
    // About 18.6 s after the first ad closed, counting the 0.6 s in closeAd, which is under the 20
    // s set above. The next call adds another 0.6 s and its own 1 s, making 20.2 s, and is let
    // through. Its static flag sends it to Admob.
    EXPECT_FALSE(shownAfter(18));
    EXPECT_TRUE(shownAfter(1, true));
    EXPECT_EQ(count("max show Interstitial"), 1);
    EXPECT_EQ(count("admob show Interstitial"), 1);

    game.run(20);
    askForVideo();
    // The distance runs from the end of the video: 18 s after it is too soon, although more than
    // 20 s have passed since it began. The next call comes at about 20.6 s.
    EXPECT_FALSE(shownAfter(kVideoSeconds + 18));
    EXPECT_TRUE(shownAfter(2));
}

TEST_F(FullScreenAds, AnInterstitialFallsBackToAdmobAndLeavesAPausedGameWithinReach) {
    settings.admob.formats[AdFormatX::Interstitial] = Fill::Fills;
    launchAndSettle();
    // With the game's clock stopped, the ad must still open, close and uncover the page, so none
    // of that may wait on scaled time.
    clock().setTimeScale(0);
    ads().ShowInterstitial();
    EXPECT_TRUE(closeAd());
    EXPECT_EQ(count("admob show Interstitial"), 1);
    EXPECT_TRUE(canPress("ShowInterstitial"));
}

TEST_F(FullScreenAds, MaxRetriesAFailedLoadOnceUntilItHasHadAnAdAgain) {
    // Refers to the settings held by the running provider, so that the outcome can change without
    // a relaunch.
    auto& fills = launchAndAccept().context.settings.max.formats;
    game.run(1.9);
    EXPECT_EQ(count("max load Interstitial"), 1);
    game.run(30);
    EXPECT_EQ(count("max load Interstitial"), 2);

    fills[AdFormatX::Interstitial] = Fill::Fills;
    // Finds no ad to show, but prompts the third load, which now succeeds and allows a retry
    // again.
    ads().ShowInterstitial();
    EXPECT_FALSE(closeAd());
    fills[AdFormatX::Interstitial] = Fill::NoFill;
    ads().ShowInterstitial();
    EXPECT_TRUE(closeAd());
    game.run(30);
    // The five loads are the first one, its single retry, the one prompted by the empty request,
    // the one after the ad was shown, and the retry of that.
    EXPECT_EQ(count("max load Interstitial"), 5);
}

TEST_F(FullScreenAds, RemoteSettingsTurnAdmobOff) {
    settings.remote["AdsSettings"] = R"({"UseAdmobSDK":false,"UseAdmobCollapsible":false})";
    launchAndSettle();
    ads().ShowBanner();
    EXPECT_THAT(requests("admob load"), ElementsAre("admob load AppOpen house-app-open npa=0"));

    settings.remote["AdsSettings"] = R"({"UseAdmobSDK":false,"UseAdmobCollapsible":false,"UseAdmobAppopen":false})";
    launchAndSettle();
    // The shorter prefix covers starting as well as loading, so Admob isn't even started once the
    // app-open flag is off too.
    EXPECT_THAT(requests("admob"), IsEmpty());
}

TEST_F(FullScreenAds, AnAppOpenAdGreetsAReturnButNotOneFromAnAdOrALink) {
    fill(AdFormatX::AppOpen);
    for (const bool fromAdmob : {true, false}) {
        // Makes each turn a first run, which has no app-open ad on arrival to upset the count
        // below.
        game.platform.store.values.clear();
        settings.remote["AdsSettings"] = fmt::format(R"({{"UseAdmobAppopen":{}}})", fromAdmob);
        launchAndAccept();
        game.run(2);
        leaveAndReturn();
        EXPECT_FALSE(closeAd()) << "in the first three seconds";

        // With the 2 s above and the 0.6 s in closeAd, this makes at least 3.6 s since the policy
        // was accepted, beyond the opening three seconds.
        game.run(1);
        tap("BannerShow");
        leaveAndReturn();
        EXPECT_FALSE(ads().BannerStatus());
        EXPECT_TRUE(closeAd());
        EXPECT_EQ(count(fromAdmob ? "admob show AppOpen" : "max show AppOpen"), 1);

        // The banner has to be back after the app-open ad, or its tap would fail. Each way out
        // still excuses a return that comes four seconds later.
        for (const char* wayOut : {"HouseBanner", "ShowPrivacyPolicy"}) {
            game.run(6);
            tap(wayOut);
            game.run(4);
            leaveAndReturn();
            EXPECT_FALSE(closeAd()) << wayOut;
        }
    }
}

TEST_F(FullScreenAds, AnAppOpenAdShowsOnArrivalFromTheSecondRunUnlessThePlayerIsAlreadyBusy) {
    fill(AdFormatX::AppOpen);
    launchAndSettle();
    EXPECT_FALSE(closeAd());
    // The store is kept, so this counts as the second run, and its ad comes up while the splash is
    // still there.
    launchAndSettle();
    EXPECT_FALSE(pastSplash());
    EXPECT_TRUE(closeAd());

    settings.consentFailure = platform::ConsentFailure::Silent;
    // Silent consent delays the ads until its thirty-second wait is over, and 32 s after the touch
    // is past that. A touch at 0.5 s leaves the ad to come, one at 1.5 s prevents it.
    for (const auto& [touchAt, shown] : {std::pair{0.5, true}, {1.5, false}}) {
        launch();
        game.run(touchAt);
        game.tap(Vec2{5, 5});
        game.run(32);
        EXPECT_EQ(closeAd(), shown) << touchAt;
    }
}

TEST_F(FullScreenAds, TwoAppOpenRequestsInOneStepShowOneAd) {
    for (const Fill fill : {Fill::Fills, Fill::FailsToShow}) {
        for (const bool fromAdmob : {true, false}) {
            SCOPED_TRACE(
                fmt::format("{} from {}", fill == Fill::Fills ? "fills" : "fails", fromAdmob ? "AdMob" : "MAX"));
            game.platform.store.values.clear();
            settings.max.formats[AdFormatX::AppOpen] = settings.admob.formats[AdFormatX::AppOpen] = fill;
            settings.remote["AdsSettings"] = fmt::format(R"({{"UseAdmobAppopen":{}}})", fromAdmob);
            launchAndSettle();
            tap("BannerShow");
            // No step separates the two calls, so the second arrives before the first has had time
            // to put an ad on screen.
            ads().ShowAppOpen();
            ads().ShowAppOpen();
            game.step(3);
            EXPECT_EQ(count(fromAdmob ? "admob show AppOpen" : "max show AppOpen"), 1);
            // The banner gives way to an ad that opens and must be pressable again when the ad
            // fails.
            EXPECT_EQ(canPress("HouseBanner"), fill == Fill::FailsToShow);
            if (fill == Fill::Fills) {
                EXPECT_TRUE(closeAd());
            }
        }
    }
}

TEST_F(FullScreenAds, AnAppOpenAdThatFailsGivesTheBannerBack) {
    settings.admob.formats[AdFormatX::AppOpen] = Fill::FailsToShow;
    launchAndSettle();
    tap("BannerShow");
    tap("ShowAppOpen");
    game.step(3);
    EXPECT_EQ(count("admob show AppOpen"), 1);
    EXPECT_TRUE(canPress("HouseBanner"));
}

TEST_F(FullScreenAds, EveryImpressionIsReportedWithItsSixParameters) {
    launchAndSettle();
    tap("BannerShow");
    askForVideo();
    game.step(2);
    // The amount is in millionths: 1500 / 1,000,000 is 0.0015, which as a float widened to double
    // prints as the long number expected below.
    ads().stack().analytics.SendRevenueAdmob({1500, "EUR"}, {"unit", AdFormatX::AppOpen});
    const auto event = [](const char* platform, const char* source, const char* unit, const char* format,
                          const char* value, const char* currency) {
        // Doubled braces come out of fmt as single ones, and the two adjacent literals join into
        // one line of JSON.
        return fmt::format(R"(analytics {{"event":"ad_impression","ad_platform":"{}","ad_source":"{}",)"
                           R"("ad_unit_name":"{}","ad_format":"{}","value":{},"currency":"{}"}})",
                           platform, source, unit, format, value, currency);
    };
    EXPECT_THAT(requests(R"(analytics {"event":"ad_impression")"),
                ElementsAre(event("Admob", "Admob_Native", "house-banner", "Banner", "0.0", "USD"),
                            event("AppLovin", "House", "house-max-rewarded", "Rewarded", "0.0", "USD"),
                            event("Admob", "Admob_Native", "unit", "AppOpen", "0.001500000013038516", "EUR")));
}

}  // namespace
}  // namespace cricket
