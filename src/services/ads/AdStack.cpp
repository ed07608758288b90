/*
 * Starts the advertising services one after another and keeps their queued work moving. `start`
 * brings up analytics, whose callback opens the consent flow; the answer, or the end of the wait
 * for it, leads to MAX, and MAX's callback or a second timer leads to AdMob. `stage_` and
 * `admobStarting_` let the first arrival through at each fork and turn the later one away. The
 * timers and queued events depend on `pump` being called.
 */
#include "services/ads/AdStack.h"

#include "engine/Device.h"
#include "services/analytics/FirebaseInitializer.h"
#include "services/support/DebugAds.h"

namespace cricket {

namespace {

/// Game seconds, which stand still while the player reads the form.
constexpr float kConsentPatienceSeconds = 30;
constexpr float kAdmobAfterMaxSeconds = 0.5F;
/// Real seconds: a MAX that has not started by then is taken as one that never will, and AdMob serves alone.
constexpr float kMaxPatienceSeconds = 10;
constexpr int kSmallestDeviceForMaxMegabytes = 2048;

}  // namespace

// `UseAdmobAppopen` reads `this->setup`, for the parameter has already been moved from.
AdStack::AdStack(TarvikAdManager& manager, Sdks& sdks, AdSetup setup)
    : manager(manager),
      sdks(sdks),
      setup(std::move(setup)),
      analytics(sdks.analytics()),
      remote(sdks.remoteConfig(), Dispatcher),
      AdmobConsent(*this),
      Applovin(*this, [this] { invoker.InvokeDelayed([this] { InitializeAdmob(); }, kAdmobAfterMaxSeconds, true); }),
      Admob(*this),
      UseAdmobAppopen(this->setup.DefaultAdsSettings.UseAdmobAppopen) {}

AdStack::~AdStack() {
    analytics.stop();
}

bool AdStack::start() {
    if (stage_ != Stage::Idle) return false;
    stage_ = Stage::AwaitingConsent;
    FirebaseInitializer::Initialize(*this, [this] { GatherConsent(); });
    // Counted from `start`, so the wait covers analytics as well as the form, and ads still start
    // if neither answers.
    invoker.InvokeDelayed([this] { OnConsentReceived("Consent Skipped"); }, kConsentPatienceSeconds, false);
    return true;
}

void AdStack::pump() {
    invoker.ExecuteDelayedActions();
    Dispatcher.ExecuteEvents();
    InternetChecker.CheckInternet();
}

void AdStack::GatherConsent() {
    AdmobConsent.GatherConsent(false, false, [this](const std::string& message) { OnConsentReceived(message); });
}

void AdStack::OnConsentReceived(const std::string& message) {
    if (std::exchange(stage_, Stage::ConsentTaken) == Stage::ConsentTaken) return;
    DebugAds::Log(DebugTag::Consent, message);
    InitializeMax();
}

void AdStack::InitializeMax() {
    const bool small = device().info().memoryMegabytes < kSmallestDeviceForMaxMegabytes;
    // A device with 1536 MB goes without MAX if the remote setting asks for it; one with exactly
    // 2048 MB isn't small.
    if (!small || !remote.adsSettings().DisableMaxOn2GBDevices) {
        Applovin.Initialize();
        invoker.InvokeDelayed([this] { InitializeAdmob(); }, kMaxPatienceSeconds, true);
        return;
    }
    analytics.UpdateConsentStatus();
    InitializeAdmob();
    DebugAds::LogWarning(DebugTag::Applovin, "Failed to initialize MAX because of 2GB device!");
}

void AdStack::InitializeAdmob() {
    if (std::exchange(admobStarting_, true)) return;
    const AdsRemoteSettings& settings = remote.adsSettings();
    // One network alone keeps its app-open unit: with `UseAdmobAppopen` true, `MaxAppopen` is
    // emptied and AdMob's stays.
    UseAdmobAppopen = settings.UseAdmobAppopen;
    (UseAdmobAppopen ? setup.MaxAppopen : setup.AppOpenID).clear();
    // With `UseAdmobSDK` off, AdMob may still run for app-open ads or a collapsible banner, so
    // just the other units are emptied.
    if (!settings.UseAdmobSDK) {
        setup.InterstitialID.clear();
        setup.RewardedID.clear();
        if (!settings.UseAdmobCollapsible) setup.BannerID.clear();
    }
    Admob.banner.UseAdmobCollapsible = settings.UseAdmobCollapsible;
    if (settings.UseAdmobSDK || settings.UseAdmobAppopen || settings.UseAdmobCollapsible) Admob.Initialize();
}

void AdStack::ApplyConsentSettings() {
    analytics.UpdateConsentStatus();
    Applovin.passOnConsent();
}

AdNetworkBase& AdStack::appOpenNetwork() {
    if (UseAdmobAppopen) return Admob;
    return Applovin;
}

}  // namespace cricket
