/*
 * Gives ad operations a button each, for trying them by hand. The constructor wires the plain
 * ones; the rewarded button is wired in `onCreate`, where a `RewardedAdAdapter` on the same object
 * takes its click and raises the count when a video pays.
 */
#include "services/ads/TestAds.h"

#include <fmt/core.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/ads/RewardedAdAdapter.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {

namespace {

// The manager is looked up at each click, not when the button is wired, so the page can be built
// before there is one.
Action call(void (TarvikAdManager::*operation)()) {
    return [operation] { (TarvikAdManager::Instance()->*operation)(); };
}

}  // namespace

TestAds::TestAds(Widgets widgets) : widgets_(widgets) {
    // `call` takes operations without parameters, and this one has a `bool`, hence the lambda.
    widgets.ShowInterstitial.onClick = [] { TarvikAdManager::Instance()->ShowInterstitial(false); };
    widgets.ShowAppOpen.onClick = call(&TarvikAdManager::ShowAppOpen);
    widgets.BannerShow.onClick = call(&TarvikAdManager::ShowBanner);
    widgets.BannerHide.onClick = call(&TarvikAdManager::HideBanner);
    widgets.BannerDestroy.onClick = call(&TarvikAdManager::DestroyBanner);
    widgets.MrecShow.onClick = call(&TarvikAdManager::ShowMREC);
    widgets.MrecHide.onClick = call(&TarvikAdManager::HideMREC);
    widgets.MrecDestroy.onClick = call(&TarvikAdManager::DestroyMREC);
    widgets.ShowPrivacyPolicy.onClick = call(&TarvikAdManager::VisitPrivacyPolicy);
    widgets.ReloadScene.onClick = [] { scenes().load(scenes().active().buildIndex()); };
    showCount();
}

void TestAds::onCreate() {
    object().add<RewardedAdAdapter>(widgets_.ShowRewarded, [this] {
        ++rewardCount;
        showCount();
    });
}

void TestAds::showCount() {
    widgets_.RewardCounter.setText(fmt::format("Reward Count : {}", rewardCount));
}

}  // namespace cricket
