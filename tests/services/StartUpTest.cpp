/*
 * Follows a launch from the privacy policy through consent to the start of Max and then Admob, and
 * checks what the player meets when a stage is refused, fails or never answers. Delays are
 * measured in simulated seconds, so the expected times are tight. Tests that loop over cases build
 * a new rig for each, because stored answers and device state would otherwise carry over from one
 * case to the next.
 */
#include "ServicesTest.h"
#include "engine/ui/Canvas.h"
#include "services/ads/AdConstants.h"
#include "services/consent/TarvikConsentSettings.h"
#include "services/splash/DemoLoading.h"

namespace cricket {
namespace {

using platform::AnalyticsFailure;
using platform::ConsentFailure;
using platform::ConsentRegion;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using StartUp = ServicesTest;

TEST_F(StartUp, NothingStartsUntilThePolicyIsAcceptedAndItIsAskedOnce) {
    launch();
    // Longer than the thirty seconds after which silent consent is skipped, so no such timer may
    // start the services behind an unanswered policy.
    game.run(40);
    tap("ReadPolicy");
    EXPECT_THAT(device.toasts, ElementsAre("PrivacyPolicy is missing!"));
    EXPECT_EQ(count(""), 0);

    tap("AcceptPolicy");
    // The splash must end between 1.65 s and 1.85 s after the policy is accepted. On the second
    // run, where the answer is remembered, the time counts from the launch.
    game.run(1.65);
    EXPECT_FALSE(pastSplash());
    game.run(0.2);
    EXPECT_TRUE(pastSplash());

    launch();
    EXPECT_FALSE(canPress("AcceptPolicy"));
    game.run(1.85);
    EXPECT_TRUE(pastSplash());
}

TEST_F(StartUp, AdmobFollowsMaxByHalfASecondAndEachStartsOnce) {
    launchAndAccept();
    ASSERT_TRUE(game.runUntil([&] { return count("max privacy") > 0; }));
    // Timed from Max's privacy line: Admob is still quiet at 0.45 s, and at 4.85 s Max has not yet
    // asked for a video.
    game.run(0.45);
    EXPECT_EQ(count("admob"), 0);
    game.run(4.4);
    EXPECT_EQ(count("max load Rewarded"), 0);
    // Long enough for a repeated start or load to show up in the counts.
    game.run(40);
    EXPECT_EQ(count("max load Rewarded"), 1);
    EXPECT_EQ(count("max start"), 1);
    EXPECT_EQ(count("admob start"), 1);
}

TEST_F(StartUp, AMaxThatNeverStartsLeavesTheVideosAndTheBannerToAdmob) {
    settings.max.starts = false;
    launchAndAccept();
    // Admob's start can't depend on an answer from Max, which never comes here.
    ASSERT_TRUE(game.runUntil([&] { return count("admob start") > 0; }, 15));
    game.run(2);
    tap("BannerShow");
    EXPECT_TRUE(canPress("HouseBanner"));
    int rewards = 0;
    ASSERT_TRUE(ads().ShowRewarded([&rewards] { ++rewards; }));
    game.run(HouseAds::kVideoSeconds + 1);
    EXPECT_EQ(count("admob show Rewarded"), 1);
    EXPECT_EQ(rewards, 1);
    // A fallback timer that fired late would start Admob a second time.
    game.run(40);
    EXPECT_EQ(count("admob start"), 1);
}

TEST_F(StartUp, ABannerAskedForBeforeAdmobIsReadyComesOnceItIs) {
    launchAndAccept();
    // The request is not repeated after Admob starts, so the single load below shows that it was
    // remembered, and acted on once.
    ads().ShowBanner();
    EXPECT_EQ(count("admob start"), 0);
    game.run(6);
    EXPECT_EQ(count("admob load Banner"), 1);
    EXPECT_TRUE(ads().BannerStatus());
}

TEST(Consent, TheFormHoldsTheGameAndItsAnswerReachesEveryService) {
    for (const bool agree : {true, false}) {
        ServicesRig rig;
        rig.settings.consentRegion = ConsentRegion::Eea;
        rig.launchAndAccept();
        // An open form is waited for beyond the thirty seconds allowed to a silent one, with the
        // game frozen and Max not yet contacted.
        rig.game.run(45);
        EXPECT_EQ(clock().timeScale(), 0);
        EXPECT_FALSE(rig.pastSplash());
        EXPECT_EQ(rig.count("max"), 0);

        rig.tap(agree ? "ConsentAgree" : "ConsentRefuse");
        rig.game.run(3);
        EXPECT_EQ(clock().timeScale(), 1);
        EXPECT_TRUE(AdmobConsentController::isEurArea());
        EXPECT_EQ(preferences().getString("IABTCF_PurposeConsents"), agree ? "11111111111" : "00000000000");

        // The next run asks nothing, and tells the services the same.
        for (int run = 0; run < 2; ++run) {
            EXPECT_TRUE(rig.pastSplash());
            EXPECT_EQ(rig.count(fmt::format("max privacy doNotSell={} hasUserConsent={}", !agree, agree)), 1);
            EXPECT_EQ(rig.count(fmt::format(R"(analytics {{"event":"consent","ad_storage":{})", agree)), 1);
            EXPECT_EQ(rig.count("admob load"), 3);
            EXPECT_THAT(rig.requests("admob load"), Each(HasSubstr(agree ? "npa=0" : "npa=1")));
            rig.launchAndSettle();
        }
    }
}

TEST(Consent, PersonalisationNeedsSevenOfTheFirstTenPurposes) {
    // The second row grants purposes 1 to 4, 7, 9 and 10 and is enough without 5, 6 and 8. Numbers
    // alone don't decide: nine grants fail when the first, the seventh or the tenth is the one
    // missing.
    for (const auto& [purposes, allowed] : {std::pair{"1111111111", true},
                                            {"1111001011", true},
                                            {"111111111", false},
                                            {"1111110111", false},
                                            {"0111111111", false},
                                            {"", false}}) {
        EXPECT_EQ(AdmobConsentController::allowsPersonalisation(purposes), allowed) << purposes;
    }
}

TEST(Consent, AFailureStillStartsTheAdsAndLeavesNothingToFreezeTheGameLater) {
    for (const auto failure : {ConsentFailure::Update, ConsentFailure::Form}) {
        ServicesRig rig;
        rig.settings.consentRegion = ConsentRegion::Eea;
        rig.settings.consentFailure = failure;
        rig.launchAndSettle();
        // A reported failure counts as consent, unlike the silence tested below, which leaves it
        // ungiven.
        EXPECT_TRUE(AdmobConsentController::hasUserConsent());
        EXPECT_TRUE(rig.ads().HasRewarded());
        // Losing and regaining focus must not bring back the zero time scale of a form that never
        // opened.
        rig.leaveAndReturn();
        EXPECT_EQ(clock().timeScale(), 1);
    }
}

TEST_F(StartUp, SilentConsentIsSkippedAfterThirtySeconds) {
    settings.consentFailure = ConsentFailure::Silent;
    launchAndAccept();
    game.run(29.5);
    // The splash lets the player through while the ads are still waiting for consent.
    EXPECT_TRUE(pastSplash());
    EXPECT_EQ(count("max"), 0);
    game.run(2);
    EXPECT_TRUE(ads().HasRewarded());
    EXPECT_FALSE(AdmobConsentController::hasUserConsent());
}

// The active scene holds the canvas, so the returned reference is good only until the next scene
// is loaded.
Button& addPrivacyOptionsButton() {
    auto& button = scenes().active().add<Canvas>("Settings", 200).root().add<Button>(Placement{}, "PrivacyOptions");
    scenes().active().add<TarvikConsentSettings>("PrivacyOptions", button);
    return button;
}

TEST_F(StartUp, PrivacyOptionsAppearOnlyWhereRequiredAndApplyEvenIfThePageHasGone) {
    launchAndSettle();
    addPrivacyOptionsButton();
    game.step();
    EXPECT_FALSE(canPress("PrivacyOptions"));

    settings.consentRegion = ConsentRegion::Eea;
    launchAndSettle();
    tap("ConsentAgree");
    game.run(3);
    const Button& options = addPrivacyOptionsButton();
    tap("PrivacyOptions");
    // Calls the handler directly for a second press while the form is loading. One toast in total
    // shows that it is ignored.
    options.onClick();
    EXPECT_THAT(device.toasts, ElementsAre("Loading Consent!"));
    // Takes the button and its component away before the form is answered. The refusal must still
    // reach Max, as the latest of its privacy lines.
    scenes().load("Page");
    game.step(2);
    tap("ConsentRefuse");
    game.step(2);
    EXPECT_EQ(requests("max privacy").back(), "max privacy doNotSell=true hasUserConsent=false");
}

TEST(SmallDevice, GoesWithoutMaxUnlessTheRemoteSettingsAllowIt) {
    struct Case {
        int megabytes;
        const char* remote;
        bool max;
    };
    // The limit lies just below 2048 MB: 2047 goes without Max and 2048 has it. The remote flag
    // lifts the limit even for 1024.
    for (const Case& each :
         {Case{2047, "{}", false}, {2048, "{}", true}, {1024, R"({"DisableMaxOn2GBDevices":false})", true}}) {
        ServicesRig rig;
        rig.device.details.memoryMegabytes = each.megabytes;
        rig.settings.remote["AdsSettings"] = each.remote;
        rig.launchAndSettle();
        rig.tap("MrecShow");
        // The rectangle comes from Max alone, so without Max there is none, whereas videos move
        // over to Admob.
        EXPECT_EQ(rig.canPress("HouseRectangle"), each.max);
        rig.tap("ShowRewarded");
        EXPECT_EQ(rig.count(each.max ? "max show Rewarded" : "admob show Rewarded"), 1);
        EXPECT_EQ(rig.count(R"(analytics {"event":"consent")"), 1);
    }
}

TEST_F(StartUp, WithoutAnalyticsTheAdsRunAndNothingIsReported) {
    settings.analyticsFailure = AnalyticsFailure::Start;
    launchAndSettle();
    tap("ShowRewarded");
    game.run(6);
    EXPECT_EQ(count("max show Rewarded"), 1);
    EXPECT_EQ(count("analytics"), 0);
    // The test sets no such remote value, so 25 is the built-in default, still readable when
    // analytics has failed to start.
    EXPECT_EQ(ads().stack().remote.GetValueInteger("intvalue").Value, 25);
}

TEST(UpdatePrompt, HoldsTheSplashOnlyWhenDemandedForAnotherVersion) {
    // Holding takes both a version other than the game's own and the demand: the second row lacks
    // the first, the third row the second.
    for (const auto& [remote, held] : {std::pair{R"({"AppVersion":"2.0","UpdateFromUser":true})", true},
                                       {R"({"AppVersion":"1.0.0","UpdateFromUser":true})", false},
                                       {R"({"AppVersion":"2.0"})", false}}) {
        ServicesRig rig;
        rig.settings.remote["AdsSettings"] = remote;
        rig.launchAndSettle();
        EXPECT_EQ(rig.pastSplash(), !held) << remote;
        EXPECT_EQ(rig.game.tap("UpdateGame"), held);
        EXPECT_EQ(rig.device.toasts.size(), held ? 1U : 0U);
    }
}

TEST(Links, AButtonOpensItsPageOrSaysThatThereIsNoneYet) {
    constexpr const char* kPage = "https://example.org/cricket";
    for (const auto* address : {"", kPage}) {
        ServicesRig rig;
        // Holds the splash, because the update button is needed after the policy has been
        // accepted.
        rig.settings.remote["AdsSettings"] = R"({"AppVersion":"2.0","UpdateFromUser":true})";
        rig.launch();
        // The launch stops at the policy, which leaves time to set both addresses on the live
        // objects before a button uses them.
        rig.ads().stack().setup.PrivacyPolicy = address;
        scenes().find<DemoLoading>()->GameLink = address;
        rig.tap("ReadPolicy");
        rig.tap("AcceptPolicy");
        rig.game.run(6);
        rig.tap("UpdateGame");
        if (*address) {
            EXPECT_THAT(rig.device.openedLinks, ElementsAre(kPage, kPage));
            EXPECT_THAT(rig.device.toasts, IsEmpty());
        } else {
            EXPECT_THAT(rig.device.openedLinks, IsEmpty());
            EXPECT_THAT(rig.device.toasts,
                        ElementsAre("PrivacyPolicy is missing!", "This game has no store page yet."));
        }
    }
}

TEST_F(StartUp, AFailedFetchLetsThePlayerThrough) {
    settings.analyticsFailure = AnalyticsFailure::Fetch;
    // These settings would hold the splash if they arrived. As the fetch fails, they never take
    // effect.
    settings.remote["AdsSettings"] = R"({"AppVersion":"2.0","UpdateFromUser":true})";
    launchAndSettle();
    EXPECT_TRUE(pastSplash());
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("[Firebase] RemoteConfig FetchComplete was unsuccessful")));
}

TEST(RemoteSettings, MissingFieldsKeepTheirDefaultsAndAnUnsoundTextChangesNothing) {
    const AdsRemoteSettings defaults;
    // One field of the wrong type discards the whole text, including a sound field read before it,
    // as in the second row. 99999999999 is of the right type but doesn't fit a 32-bit integer.
    const std::pair<const char*, AdsRemoteSettings> cases[]{
        {R"({"NextInterstitialDelay":45,"Unknown":[]})", {.NextInterstitialDelay = 45}},
        {R"({"UseAdmobSDK":false,"NextInterstitialDelay":"45"})", defaults},
        {R"({"NextInterstitialDelay":45,"UseAdmobSDK":0})", defaults},
        {R"({"NextInterstitialDelay":99999999999})", defaults},
        {R"({"NextInterstitialDelay":45)", defaults},
        {"[1,2]", defaults},
        {"{}", defaults}};
    for (const auto& [text, expected] : cases) {
        ServicesRig rig;
        rig.settings.remote["AdsSettings"] = text;
        rig.launchAndSettle();
        EXPECT_TRUE(TarvikAdManager::RemoteSettings() == expected) << text;
    }
}

TEST_F(StartUp, ARemoteValueNamesItsSource) {
    settings.remote["floatvalue"] = "2.5";
    launch();
    const FirebaseRemote& remote = ads().stack().remote;
    // Before the policy is accepted nothing has been fetched, so the built-in default answers. A
    // name with neither a remote nor a default value gives zero, marked as static.
    EXPECT_THAT(remote.GetValueFloat("floatvalue"), testing::FieldsAre(0.99F, FetchSource::DefaultValue));
    tap("AcceptPolicy");
    game.run(1);
    EXPECT_THAT(remote.GetValueFloat("floatvalue"), testing::FieldsAre(2.5F, FetchSource::RemoteValue));
    EXPECT_THAT(remote.GetValueBoolean("booleanvalue"), testing::FieldsAre(true, FetchSource::DefaultValue));
    EXPECT_THAT(remote.GetValueInteger("absent"), testing::FieldsAre(0, FetchSource::StaticValue));
}

TEST_F(StartUp, TheSplashLoadedAgainKeepsTheFirstManager) {
    launchAndSettle();
    const TarvikAdManager* first = &ads();
    // Runs the splash a second time in the same game. The manager must be the same object, and Max
    // must not be started again.
    scenes().load(0);
    game.run(3);
    EXPECT_TRUE(pastSplash());
    EXPECT_THAT(scenes().findAll<TarvikAdManager>(), ElementsAre(first));
    EXPECT_EQ(count("max start"), 1);
}

TEST_F(StartUp, TheHiddenCornerTakesFivePressesAndGoesAfterTenSeconds) {
    launch();
    for (int press = 0; press < 4; ++press) tap("Use Logs");
    EXPECT_FALSE(AdConstants::UseLogs());
    tap("Use Logs");
    EXPECT_TRUE(AdConstants::UseLogs());
    // The policy is still unanswered, so the splash stays up and the button can only have gone
    // because of its own time limit.
    game.run(10);
    EXPECT_FALSE(canPress("Use Logs"));
}

TEST(DirectStart, HasVideosWithinASecond) {
    TestEngine game;
    // No splash, policy or consent step is driven here, and the video has one second to be ready
    // instead of the six that launchAndSettle allows.
    startServices();
    game.run(1);
    EXPECT_TRUE(TarvikAdManager::Instance()->HasRewardedReady());
}

}  // namespace
}  // namespace cricket
