/*
 * Checks when banners and rectangles are requested, shown, covered and brought back, and how an ad
 * break uses the rectangle. Tests launch the game through the services fixture, act by tapping
 * buttons or calling ads(), and let game time run. Whether an ad is on view is read from whether
 * its house button can be pressed, and what was requested from the log.
 */
#include "ServicesTest.h"
#include "services/ads/AdLoadingScreen.h"

namespace cricket {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Banners = ServicesTest;

TEST_F(Banners, TheBannerKeepsToItsSlotAndOnlyTheFirstRequestIsCollapsible) {
    launchAndSettle();
    tap("BannerShow");
    const Button* banner = game.engine().ui.pressableButton("HouseBanner");
    ASSERT_TRUE(banner);
    const Rect slot{{400, 656}, {880, 720}};
    EXPECT_TRUE(slot.contains(banner->screenRect().min) && slot.contains(banner->screenRect().max));

    // After either way off the banner must stay away for four seconds and then return on request.
    for (const char* wayOff : {"BannerHide", "BannerDestroy"}) {
        tap(wayOff);
        game.run(4);
        EXPECT_FALSE(canPress("HouseBanner")) << wayOff;
        tap("BannerShow");
        EXPECT_TRUE(canPress("HouseBanner"));
    }
    // Three shows lead to just two requests, so one of the ways off keeps the loaded banner for
    // the next show.
    EXPECT_THAT(requests("admob load Banner"), ElementsAre("admob load Banner house-banner collapsible=top npa=0",
                                                           "admob load Banner house-banner npa=0"));
}

/// House banners never open out, so this stands in a banner that does.
class CollapsibleBanners : public platform::LocalServices, public AdmobSdk {
public:
    using LocalServices::LocalServices;

    // Kept so that a test can fire the network's callbacks itself, at the moment it chooses.
    AdmobEvents events;
    std::vector<bool> showings;

    AdmobSdk& admob() override { return *this; }
    // Reports ready at once, and load below answers at once with a null ad, so nothing but banners
    // comes from this network.
    void initialize(AdmobAudience, Action ready) override { ready(); }
    void load(AdFormatX, const AdmobRequest&, LoadAnswer answer) override { answer(nullptr); }
    std::unique_ptr<AdmobBannerView> loadBanner(const AdmobRequest&, std::optional<int>, AdmobPosition,
                                                AdmobEvents handlers) override {
        events = std::move(handlers);
        // The view writes into this object's list by reference, so the list must outlive the view.
        return std::make_unique<View>(showings);
    }

private:
    struct View : AdmobBannerView {
        explicit View(std::vector<bool>& showings) : showings(showings) {}
        void setShown(bool shown) override { showings.push_back(shown); }
        void setPosition(AdmobPosition) override {}
        bool isCollapsible() const override { return true; }
        std::vector<bool>& showings;
    };
};

TEST_F(Banners, ACollapsibleBannerIsFoldedAwayAfterItIsClosedOrRefreshed) {
    // Closing and refreshing must lead to the same folding. Each round launches again and so
    // starts with a new network and an empty list.
    for (const auto ending : {&AdmobEvents::closed, &AdmobEvents::loaded}) {
        auto& network = launchAndAccept<CollapsibleBanners>();
        game.run(3);
        ads().ShowBanner();
        network.events.loaded();
        game.run(5);
        network.events.paid({});
        EXPECT_TRUE(ads().IsLoadingCollapsible());
        EXPECT_THAT(requests("analytics").back(), HasSubstr("CollapsibleBanner"));

        (network.events.*ending)();
        // 2.9 and then 0.2 seconds stand on either side of a three-second delay: nothing has
        // happened before it, and after it the banner is hidden and shown again, in that order.
        game.run(2.9);
        EXPECT_FALSE(ads().IsLoadingCollapsible());
        EXPECT_THAT(network.showings, ElementsAre());
        game.run(0.2);
        EXPECT_THAT(network.showings, ElementsAre(false, true));
    }
}

TEST_F(Banners, WhatWasHiddenUnderOneCoverOrTwoComesBackUnlessTheGameHasLetItGoMeanwhile) {
    for (const auto& [covers, letGo, back] :
         {std::tuple{1, false, true}, {2, false, true}, {1, true, false}, {2, true, false}}) {
        launchAndSettle();
        tap("BannerShow");
        tap("MrecShow");
        game.step(2);
        // Covers are not counted: the single resume below has to undo two of them as well as one.
        for (int cover = 0; cover < covers; ++cover) ads().HideAllBanners();
        game.step(2);
        EXPECT_FALSE(canPress("HouseBanner"));
        EXPECT_FALSE(canPress("HouseRectangle"));
        // Hidden by the game while covered, so the resume must leave both ads away.
        if (letGo) {
            tap("BannerHide");
            tap("MrecHide");
        }
        ads().ResumeAllBanners();
        game.step(2);
        EXPECT_EQ(canPress("HouseBanner"), back) << covers << letGo;
        EXPECT_EQ(canPress("HouseRectangle"), back) << covers << letGo;
    }
}

TEST_F(Banners, TheRectangleRefreshesUnseenUntilItIsWanted) {
    settings.remote["AdsSettings"] = R"({"MRecRefreshRate":6})";
    launchAndAccept();
    game.run(25);
    // With a refresh every 6 seconds, 25 seconds hold loads at about 0, 6, 12, 18 and 24.
    EXPECT_EQ(count("max load MRec"), 5);
    for (const char* wayOff : {"MrecHide", "MrecDestroy"}) {
        EXPECT_FALSE(canPress("HouseRectangle"));
        tap("MrecShow");
        game.step(2);
        EXPECT_TRUE(canPress("HouseRectangle"));
        tap(wayOff);
        // Long enough for several refreshes while out of sight, none of which may bring the
        // rectangle up.
        game.run(25);
    }
    tap("MrecShow");
    game.step(2);
    EXPECT_TRUE(canPress("HouseRectangle"));
}

TEST_F(Banners, AnAdBreakRunsOnRealTimeWithOrWithoutAnAd) {
    for (const bool maxStarts : {true, false}) {
        settings.max.starts = maxStarts;
        launchAndSettle();
        // With the game's time stopped, a countdown on game time would not end.
        clock().setTimeScale(0);
        int calls = 0;
        AdLoadingScreen::instance()->ShowLoadingAD(4, [&] { ++calls; });
        game.run(3.9);
        // Without the network there is no rectangle, but the break still covers the page and calls
        // back once, just after four seconds.
        EXPECT_EQ(canPress("HouseRectangle"), maxStarts);
        EXPECT_FALSE(canPress("ShowRewarded"));
        EXPECT_EQ(calls, 0);
        game.run(0.2);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(canPress("HouseRectangle"));
    }
}

TEST_F(Banners, AnAdBreakThatEndsUnseenLeavesNoRectangleOverTheGame) {
    settings.admob.formats[AdFormatX::AppOpen] = Fill::Fills;
    launchAndSettle();
    AdLoadingScreen::instance()->ShowLoadingAD(4, {});
    leaveAndReturn();
    // Outlasts the four-second break, so its end passes while the app-open ad is still on top.
    game.run(5);
    tap("CloseAd");
    game.run(1);
    EXPECT_FALSE(canPress("HouseRectangle"));

    AdLoadingScreen::instance()->ShowLoadingAD(4, {});
    scenes().load("Page");
    // One second is too short for the break to run out, so it is the scene change that has to take
    // the rectangle away.
    game.run(1);
    EXPECT_FALSE(canPress("HouseRectangle"));
}

TEST(BannerHeight, IsTallerOnATabletThanOnAPhoneOrADesktop) {
    struct Case {
        bool handheld;
        Vec2 screen;
        int height;
    };
    // The first and last screens are both 4:3, so the shape alone does not decide: the taller
    // banner also needs a handheld device.
    for (const Case& each : {Case{true, {2048, 1536}, 140}, {true, {2400, 1080}, 100}, {false, {1024, 768}, 100}}) {
        ServicesRig rig;
        rig.device.details.handheld = each.handheld;
        rig.device.screen = each.screen;
        rig.launch();
        EXPECT_EQ(rig.ads().GetBannerHeight(), each.height) << each.screen.x << "x" << each.screen.y;
    }
}

}  // namespace
}  // namespace cricket
