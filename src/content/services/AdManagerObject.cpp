#include "content/services/AdManagerObject.h"

#include "content/services/HouseLayouts.h"
#include "services/ads/TarvikAdManager.h"
#include "services/connectivity/NoInternetScreenManager.h"
#include "services/sdk/Sdks.h"
#include "services/splash/AvoidAppOpen.h"

namespace cricket::content {

namespace {

/// The layouts keep the top centre clear for the banner, and the middle of the right edge for the rectangle.
AdSetup adSetup() {
    return {.BannerID = "house-banner",
            .InterstitialID = "house-interstitial",
            .RewardedID = "house-rewarded",
            .AppOpenID = "house-app-open",
            .MaxMrec = "house-max-mrec",
            .MaxInterstitial = "house-max-interstitial",
            .MaxRewarded = "house-max-rewarded",
            .MaxAppopen = "house-max-app-open",
            .BannerSize = BannerWidth::Half,
            .BannerPos = AdPosition::TopCentre,
            .MrecPos = AdPosition::CentreRight,
            // There is no page yet; the policy buttons say so.
            .PrivacyPolicy = ""};
}

}  // namespace

void addAdManager(Scene& scene) {
    SceneObject& object = scene.create("TarvikAdManager");
    addHouseAds(object);
    addHouseDialogs(object);
    Widget& cover = addOpeningCover(object);
    auto& internetPanel = object.add<NoInternetScreenManager>(PopupStatus::OnSceneChange, addNoInternetPanel);
    object.add<AvoidAppOpen>();
    object.add<TarvikAdManager>(*Sdks::instance(), adSetup(), cover, internetPanel);
}

}  // namespace cricket::content
