#pragma once

#include "services/ads/AdSetup.h"
#include "services/ads/admob/TarvikAdmobNetwork.h"
#include "services/ads/max/TarvikApplovinNetwork.h"
#include "services/analytics/FirebaseAnalyticsX.h"
#include "services/analytics/FirebaseRemote.h"
#include "services/connectivity/CheckInternetOverTime.h"
#include "services/consent/AdmobConsentController.h"
#include "services/sdk/Sdks.h"
#include "services/support/MethodInvoker.h"
#include "services/support/ThreadDispatcher.h"

namespace cricket {

class TarvikAdManager;

/// Everything behind the ad manager, and the order in which it starts: analytics, consent, MAX, AdMob (which doesn't
/// wait for ever on a MAX that fails to start). The parts live and die together, which is what lets their queued and
/// delayed work refer to one another.
class AdStack {
public:
    AdStack(TarvikAdManager& manager, Sdks& sdks, AdSetup setup);
    ~AdStack();

    /// False if it had been started before.
    bool start();
    /// Once a step, after the game's own updates.
    void pump();
    /// Tells analytics and MAX what the player has allowed.
    void ApplyConsentSettings();
    /// The network that serves app-open ads.
    AdNetworkBase& appOpenNetwork();

    TarvikAdManager& manager;
    Sdks& sdks;
    AdSetup setup;
    ThreadDispatcher Dispatcher;
    MethodInvoker invoker;
    CheckInternetOverTime InternetChecker;
    FirebaseAnalyticsX analytics;
    FirebaseRemote remote;
    AdmobConsentController AdmobConsent;
    TarvikApplovinNetwork Applovin;
    TarvikAdmobNetwork Admob;

private:
    enum class Stage { Idle, AwaitingConsent, ConsentTaken };

    void GatherConsent();
    void OnConsentReceived(const std::string& message);
    void InitializeMax();
    void InitializeAdmob();

    Stage stage_ = Stage::Idle;
    /// AdMob starts once, after MAX or without it.
    bool admobStarting_ = false;
    /// The remote setting as it was when AdMob's turn came, so that a late fetch can't change networks midway.
    bool UseAdmobAppopen;
};

}  // namespace cricket
