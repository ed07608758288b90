/*
 * Prepares the remote settings while the loading bar fills, then moves on to the next scene.
 * onCreate registers the defaults and a handler for the fetch, the handler decides canLoad, and
 * onBarFull acts on it. canLoad starts as true, so if the fetch has not completed when the bar is
 * full, the game goes on without it.
 */
#include "services/splash/DemoLoading.h"

#include "engine/Device.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "services/Links.h"
#include "services/ads/AdStack.h"
#include "services/ads/TarvikAdManager.h"
#include "services/sdk/PhoneSdk.h"

namespace cricket {

namespace {

constexpr int kFrameRate = 60;
/// Time for an app-open ad to cover the change of scene.
constexpr float kAdOpeningSeconds = 0.25F;

/// One of each type, for trying the remote configuration out.
constexpr std::pair<std::string_view, const char*> kSampleDefaults[]{
    {"floatvalue", "0.99"}, {"intvalue", "25"}, {"booleanvalue", "true"}, {"stringvalue", "string value specidied"}};

void requestNotificationPermission(PhoneSdk& phone) {
    static constexpr std::string_view kPermission = "android.permission.POST_NOTIFICATIONS";
    static constexpr std::string_view kAnswers[]{"Granted", "Denied", "Denied and Don't Ask Again"};
    constexpr int kAndroid13 = 33;

    // apiLevel is 0 off Android, so other platforms end here too and are not asked.
    if (phone.apiLevel() < kAndroid13) {
        logInfo("Notification permission not required on Android versions < 13");
    } else if (phone.hasPermission(kPermission)) {
        logInfo("Notification permission already granted.");
    } else {
        phone.requestPermission(kPermission, [](PermissionAnswer answer) {
            // The answer is an index into kAnswers, so the texts must keep the order of
            // PermissionAnswer: DeniedForGood is 2 and picks the third.
            logInfo("{} Permission {}", kPermission, kAnswers[static_cast<int>(answer)]);
        });
    }
}

}  // namespace

DemoLoading::DemoLoading(LoadingPlan plan, Widget& UpdateGamePanel, Button& update, std::string GameLink)
    : SplashCallback(plan), GameLink(std::move(GameLink)), updatePanel_(UpdateGamePanel) {
    update.onClick = [this] { OpenGameLink(); };
}

void DemoLoading::OpenGameLink() const {
    links::open(GameLink, links::kGamePageMissing);
}

void DemoLoading::onCreate() {
    FirebaseRemote& remote = TarvikAdManager::Instance()->stack().remote;
    for (const auto& [key, value] : kSampleDefaults) remote.AddOrUpdateValue(key, value);
    device().targetFrameRate = kFrameRate;
    // The remote object belongs to the ad stack and may complete a fetch after this loader is
    // gone; the Handle makes such a call do nothing.
    remote.OnFetchComplete = [self = Handle{this}] {
        if (self) self->onFetchComplete();
    };
}

void DemoLoading::onFetchComplete() {
    const AdsRemoteSettings& settings = TarvikAdManager::RemoteSettings();
    // The versions are compared for equality, not order. With UpdateFromUser set and AppVersion at
    // "1.2", a game at "1.1" is held and so is one at "1.3"; with it unset, the version does not
    // matter.
    canLoad = !settings.UpdateFromUser || settings.AppVersion == device().info().appVersion;
    updatePanel_.setVisible(!canLoad);
    requestNotificationPermission(TarvikAdManager::Instance()->stack().sdks.phone());
}

void DemoLoading::onBarFull() {
    // Read only now, so a demand for an update that arrives while the bar is filling still stops
    // the loader.
    if (!canLoad) return;
    TarvikAdManager::Instance()->ShowAppOpen();
    after(kAdOpeningSeconds, [this] { LoadNextScene(); });
}

}  // namespace cricket
