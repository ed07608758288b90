/*
 * Checks when the no-internet popup appears and goes, and what it does to game speed, banners and
 * the phone meanwhile. Tests switch device.online, then change scene or let time run, and count
 * the NoInternetPanel objects found. Remote settings are filled in before the launch that reads
 * them.
 */
#include "ServicesTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "services/connectivity/NoInternetPanel.h"
#include "services/connectivity/NoInternetScreenManager.h"

namespace cricket {
namespace {

using testing::ElementsAre;

class Connectivity : public ServicesTest {
protected:
    static std::size_t popups() { return scenes().findAll<NoInternetPanel>().size(); }
    void changeScene() {
        // The extra steps give the load and a popup that follows it time to happen.
        scenes().load("Page");
        game.step(3);
    }
};

TEST_F(Connectivity, ThePopupComesWithASceneChangeAndGoesWithARetry) {
    launchAndSettle();
    tap("BannerShow");
    tap("MrecShow");
    device.online = false;
    // Losing the connection is not enough by itself; without a scene change no popup comes.
    game.run(10);
    EXPECT_EQ(popups(), 0U);

    changeScene();
    // A second scene change while offline must not stack another popup on the first.
    changeScene();
    EXPECT_EQ(popups(), 1U);
    EXPECT_EQ(clock().timeScale(), 0);
    EXPECT_FALSE(ads().BannerStatus());
    // Still offline, so the tap gives only a message and the popup stays, to be tapped again
    // below.
    tap("RetryConnection");
    EXPECT_THAT(device.toasts, ElementsAre("No Internet Connection!"));

    device.online = true;
    // Being online again does not close the popup by itself; it waits for the retry.
    game.run(10);
    tap("RetryConnection");
    EXPECT_EQ(clock().timeScale(), 1);
    EXPECT_TRUE(canPress("HouseBanner"));
    EXPECT_TRUE(canPress("HouseRectangle"));
}

TEST_F(Connectivity, AGameStartedOfflineCarriesOnOnceItIsBack) {
    device.online = false;
    launch();
    EXPECT_FALSE(canPress("AcceptPolicy"));
    device.online = true;
    tap("RetryConnection");
    tap("AcceptPolicy");
    EXPECT_TRUE(game.runUntil(pastSplash, 3));
}

TEST_F(Connectivity, ThePollFollowsTheConnectionWhenSoSet) {
    launch();
    // Set after launch, because the manager has to exist before it can be found.
    scenes().find<NoInternetScreenManager>()->Visibility = PopupStatus::OnUpdateLoop;
    tap("AcceptPolicy");
    game.run(4);
    for (const bool online : {false, true}) {
        device.online = online;
        // Must be enough for the poll to notice a change, both when the connection goes and when
        // it returns.
        game.run(2.1);
        EXPECT_EQ(popups(), online ? 0U : 1U);
    }
}

TEST_F(Connectivity, TheRemoteSettingsCanForbidThePopup) {
    settings.remote["AdsSettings"] = R"({"ShowInternetPopup":false})";
    launchAndSettle();
    device.online = false;
    changeScene();
    // Even a direct request for the panel has to respect the setting.
    ads().ShowInternetPanel(true);
    EXPECT_EQ(popups(), 0U);
}

TEST_F(Connectivity, APopupFreezesTheGameOnlyIfItIsSetToAndThenLeavesItAtFullSpeed) {
    // A popup that pauses takes the speed from 0.5 to 0 and leaves it at 1, not at the earlier
    // 0.5. One that does not pause leaves 0.5 alone throughout.
    for (const auto& [pauses, during, after] : {std::tuple{true, 0.F, 1.F}, {false, 0.5F, 0.5F}}) {
        launchAndSettle();
        tap("BannerShow");
        clock().setTimeScale(0.5F);
        SceneObject& popup = scenes().active().create("Popup");
        Button& retry = popup.add<Canvas>(1).root().add<Button>(Placement{}, "Retry");
        popup.add<NoInternetPanel>(retry, NoInternetPanel::Holds{.PauseTimeScale = pauses, .MuteAudioListner = true});
        game.step(2);
        EXPECT_EQ(clock().timeScale(), during) << pauses;
        // The banner is hidden in both cases, whether or not time stands still.
        EXPECT_FALSE(canPress("HouseBanner")) << pauses;
        popup.destroy();
        game.step(2);
        EXPECT_EQ(clock().timeScale(), after) << pauses;
        EXPECT_TRUE(canPress("HouseBanner")) << pauses;
    }
}

struct Android13 : platform::LocalServices, platform::NoPhone {
    using LocalServices::LocalServices;

    std::vector<std::string> opened;

    // This object is its own phone, so calls made through the services end up in the list above.
    PhoneSdk& phone() override { return *this; }
    int apiLevel() const override { return 33; }
    bool hasPermission(std::string_view) const override { return false; }
    // Notes the name and leaves the callback uncalled, so the game has to carry on without an
    // answer.
    void requestPermission(std::string_view name, std::function<void(PermissionAnswer)>) override {
        opened.emplace_back(name);
    }
    bool openWifiPicker() override {
        opened.emplace_back("Wi-Fi");
        return true;
    }
};

TEST_F(Connectivity, APhoneIsAskedForNotificationsAndInAnotherLanguageForItsWifiPage) {
    device.details.language = "Hindi";
    const auto& phone = launchAndAccept<Android13>();
    game.run(3);
    device.online = false;
    changeScene();
    tap("RetryConnection");
    EXPECT_THAT(phone.opened, ElementsAre("android.permission.POST_NOTIFICATIONS", "Wi-Fi"));
    // The retry opens the Wi-Fi page in place of the message that the first test sees.
    EXPECT_THAT(device.toasts, ElementsAre());
}

}  // namespace
}  // namespace cricket
