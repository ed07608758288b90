/*
 * Decides whether an ad may be shown now and by which network, then leaves the showing to the
 * parts in `stack_`. For full-screen ads `pacing_` is asked before the networks; MAX is then
 * preferred for interstitials and rewarded videos, with AdMob to fall back on, while banners come
 * from AdMob and medium rectangles from MAX. A reward waits in `OnRewardComplete` from
 * `ShowRewarded` until `InvokeReward` or a failure takes it, and `showingRewarded_` blocks a
 * second video meanwhile. `lateUpdate` has to keep pumping the stack, since queued and delayed
 * work runs there.
 */
#include "services/ads/TarvikAdManager.h"

#include "engine/Device.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Widget.h"
#include "services/Links.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdStack.h"
#include "services/ads/admob/AdmobRequests.h"
#include "services/connectivity/NoInternetScreenManager.h"
#include "services/sdk/PhoneSdk.h"
#include "services/support/DebugAds.h"
#include "services/support/MobileToast.h"

namespace cricket {

namespace {

constexpr float kMaxOpeningSeconds = 0.25F;
constexpr float kAdmobOpeningSeconds = 0.5F;
constexpr int kTabletBannerHeight = 140;
constexpr int kPhoneBannerHeight = 100;
constexpr std::string_view kNoVideo = "Video Ad not Available!";

Handle<TarvikAdManager> liveManager;

}  // namespace

TarvikAdManager::TarvikAdManager(Sdks& sdks, AdSetup setup, Widget& AdLoadingScreen,
                                 NoInternetScreenManager& InternetPanel)
    : stack_(std::make_unique<AdStack>(*this, sdks, std::move(setup))),
      loadingCover_(AdLoadingScreen),
      internetPanel_(InternetPanel) {}

TarvikAdManager::~TarvikAdManager() = default;

TarvikAdManager* TarvikAdManager::Instance() {
    return liveManager.get();
}

// Needs a live manager: it can't be called before the first `onCreate`.
const AdsRemoteSettings& TarvikAdManager::RemoteSettings() {
    return liveManager->stack_->remote.adsSettings();
}

void TarvikAdManager::onCreate() {
    if (liveManager) {
        object().destroy();
        return;
    }
    liveManager = this;
    object().keepAcrossScenes();
    // Not left to the start: the scene's first test of the connection already reads the settings.
    stack_->remote.AddOrUpdateValue(AdsRemoteSettings::RemoteKey, stack_->setup.DefaultAdsSettings.toJson());
}

void TarvikAdManager::onStart() {
    device().keepScreenAwake(true);
    SetAppOpenAutoShow(stack_->setup.ShowAppopenOnLoad);
}

void TarvikAdManager::Initialize() {
    // `start` is true just once, so a repeated call leaves the panel alone.
    if (stack_->start()) internetPanel_.Initialize(stack_->InternetChecker);
}

void TarvikAdManager::lateUpdate() {
    stack_->pump();
}

void TarvikAdManager::onAppFocus(bool focused) {
    DebugAds::Log(DebugTag::AppCycle, fmt::format("Focus : {}", DebugAds::truth(focused)));
    if (!focused) stack_->AdmobConsent.onFocusLost();
}

void TarvikAdManager::onAppPause(bool paused) {
    DebugAds::Log(DebugTag::AppCycle, fmt::format("Pause : {}", DebugAds::truth(paused)));
    if (!paused) ShowAppOpen();
}

void TarvikAdManager::ExtendOtherAdFormatsTime() {
    pacing_.ExtendAppOpenTime();
    pacing_.ExtendInterstitialTime(RemoteSettings().NextInterstitialDelay);
}

// Passes false, so asking starts no load; `ShowInterstitial` passes true.
bool TarvikAdManager::HasInterstitial() {
    return pacing_.ReadyForNextInterstitial() &&
           (stack_->Applovin.HasInterstitial(false) || stack_->Admob.HasInterstitial(false));
}

void TarvikAdManager::ShowInterstitial(bool staticAd) {
    if (!pacing_.ReadyForNextInterstitial()) return;
    // An empty MAX starts loading for next time and AdMob gets this turn. With `staticAd` MAX
    // isn't even asked, so no load starts there.
    if (!staticAd && stack_->Applovin.HasInterstitial(true)) {
        openInterstitial(stack_->Applovin, kMaxOpeningSeconds);
    } else if (stack_->Admob.HasInterstitial(true)) {
        openInterstitial(stack_->Admob, kAdmobOpeningSeconds);
    }
}

void TarvikAdManager::openInterstitial(AdNetworkBase& network, float openingSeconds) {
    loadingCover_.show();
    // The pause runs from the opening, not from the close: with a delay of 30, an interstitial
    // opened at game second 100 rules out another until after 130.
    ExtendOtherAdFormatsTime();
    network.ShowInterstitial();
    // Real time: over a paused match the cover would otherwise never lift.
    afterReal(openingSeconds, [this] { loadingCover_.hide(); });
}

bool TarvikAdManager::HasRewarded() {
    return networkWithVideo(false) != nullptr;
}

bool TarvikAdManager::HasRewardedReady() {
    // Within the pause after a press the networks aren't asked, so no load starts either.
    return pacing_.ReadyForNextRewarded() && networkWithVideo(true);
}

AdNetworkBase* TarvikAdManager::networkWithVideo(bool doRequest) {
    // MAX comes first, and while it has a video AdMob isn't asked, and so isn't made to load one.
    if (stack_->Applovin.HasRewarded(doRequest)) return &stack_->Applovin;
    return stack_->Admob.HasRewarded(doRequest) ? &stack_->Admob : nullptr;
}

bool TarvikAdManager::ShowRewarded(Action UserReward) {
    if (!AdConstants::InternetAvailable()) {
        MobileToast::Show("Sorry, No Internet Connection!", true);
        return false;
    }
    // Ahead of the assignment below, so a double press can't replace the reward of the video
    // already showing.
    if (showingRewarded_ || !pacing_.ReadyForNextRewarded()) return false;
    // Taken, and the next press held off, before it is known whether there is a video.
    OnRewardComplete = std::move(UserReward);
    pacing_.ExtendRewardedTime();
    AdNetworkBase* network = networkWithVideo(true);
    if (!network) {
        MobileToast::Show(kNoVideo, false);
        return false;
    }
    showingRewarded_ = true;
    ExtendOtherAdFormatsTime();
    network->ShowRewardedAd();
    return true;
}

void TarvikAdManager::InvokeReward() {
    // Emptied before it runs, so a second report for the same video pays nothing.
    const Action reward = std::exchange(OnRewardComplete, {});
    if (!reward) return;
    ++rewardsPaid_;
    reward();
}

void TarvikAdManager::onRewardedVideoFailed() {
    OnRewardComplete = {};
    // Left true, this would make `ShowRewarded` refuse every later video.
    showingRewarded_ = false;
    MobileToast::Show(kNoVideo, false);
}

void TarvikAdManager::ShowAppOpen() {
    if (!pacing_.readyForNextAppOpen()) return;
    stack_->Dispatcher.Enqueue([this] {
        // Spent even when the network has no ad and loads one instead, so the next try waits 5
        // game seconds.
        pacing_.ExtendAppOpenTime();
        stack_->appOpenNetwork().ShowAppOpen();
    });
}

void TarvikAdManager::SetAppOpenAutoShow(bool value) {
    if (!AdmobConsentController::hasUserConsent()) return;
    const bool fromAdmob = RemoteSettings().UseAdmobAppopen;
    // At most one network gets the flag: with `value` true and `UseAdmobAppopen` false it is MAX.
    stack_->Admob.ShowAppOpenOnLoad = value && fromAdmob;
    stack_->Applovin.ShowAppOpenOnLoad = value && !fromAdmob;
}

void TarvikAdManager::ShowBanner() {
    stack_->Admob.banner.ShowBanner();
}

void TarvikAdManager::HideBanner() {
    // Otherwise `ResumeAllBanners` would bring back a banner the game hid while an ad covered it.
    BannerWasActive = false;
    stack_->Admob.banner.HideBanner();
}

void TarvikAdManager::DestroyBanner() {
    BannerWasActive = false;
    stack_->Admob.banner.DestroyBanner();
}

void TarvikAdManager::RepositionBanner(AdPosition pos) {
    // The new place is kept even with no banner on hand, for `RequestBanner` reads it from the
    // setup.
    if (std::exchange(stack_->setup.BannerPos, pos) != pos) stack_->Admob.banner.SetPosition(toAdmob(pos));
}

bool TarvikAdManager::BannerStatus() const {
    return stack_->Admob.banner.BannerStatus();
}

bool TarvikAdManager::IsLoadingCollapsible() const {
    return stack_->Admob.banner.IsLoadingCollapsible();
}

bool TarvikAdManager::isTablet() {
    return stack_->Applovin.IsTablet();
}

int TarvikAdManager::GetBannerHeight() {
    return isTablet() ? kTabletBannerHeight : kPhoneBannerHeight;
}

void TarvikAdManager::ShowMREC() {
    if (stack_->Applovin.mrec.HasMrec()) stack_->Applovin.mrec.ShowMrec();
}

void TarvikAdManager::HideMREC() {
    MrecWasActive = false;
    stack_->Applovin.mrec.HideMrec();
}

void TarvikAdManager::DestroyMREC() {
    MrecWasActive = false;
    stack_->Applovin.mrec.DestroyMrec();
}

void TarvikAdManager::RepositionMREC(AdPosition pos) {
    if (std::exchange(stack_->setup.MrecPos, pos) != pos) stack_->Applovin.mrec.UpdateMrecPosition(pos);
}

// What was wanted is added to, not overwritten: an app-open ad over the no-internet popup, which has already taken
// the banner away, would otherwise lose it for good.
void TarvikAdManager::HideAllBanners() {
    BannerWasActive |= BannerStatus();
    MrecWasActive |= stack_->Applovin.mrec.MrecStatus();
    // Sent straight to the networks, because this class's own `HideBanner` and `HideMREC` would
    // clear the two flags just set.
    stack_->Admob.banner.HideBanner();
    stack_->Applovin.mrec.HideMrec();
}

void TarvikAdManager::ResumeAllBanners() {
    // Clearing the flag as it is read makes a second resume in a row do nothing.
    if (std::exchange(BannerWasActive, false)) ShowBanner();
    if (std::exchange(MrecWasActive, false)) ShowMREC();
}

void TarvikAdManager::VisitPrivacyPolicy() {
    // Set before leaving, since coming back calls `ShowAppOpen` through `onAppPause`.
    pacing_.ExtendAppOpenTime();
    links::open(stack_->setup.PrivacyPolicy, links::kPolicyMissing);
}

void TarvikAdManager::ShowInternetPanel(bool value) {
    // The panel takes the opposite sense: true here means don't hide.
    internetPanel_.Hide(!value);
}

void TarvikAdManager::SetInternetCallback(std::function<void(bool)> callback) {
    stack_->InternetChecker.SetCallback(std::move(callback));
}

void TarvikAdManager::ReportAnalytics() {
    preferences().setString("AppVersion", device().info().appVersion);
}

void TarvikAdManager::GetAdvertisingID() {
    const auto identity = stack_->sdks.phone().advertisingIdentity();
    if (!identity) return;
    logInfo("Ad ID: {}", identity->id);
    logInfo("Limit Ad Tracking Enabled: {}", DebugAds::truth(identity->limitsTracking));
}

}  // namespace cricket
