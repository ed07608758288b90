#pragma once

#include <string>

#include "services/ads/AdTypes.h"
#include "services/analytics/AdsRemoteSettings.h"

namespace cricket {

/// What the game chooses about its ads. An empty unit identifier turns that format off.
struct AdSetup {
    /// The first app-open ad is shown as soon as it arrives.
    bool ShowAppopenOnLoad = true;
    /// AdMob is asked for its sample units in place of ours.
    bool TestAds = false;

    std::string BannerID;
    std::string InterstitialID;
    std::string RewardedID;
    std::string AppOpenID;

    std::string MaxMrec;
    std::string MaxInterstitial;
    std::string MaxRewarded;
    std::string MaxAppopen;

    BannerWidth BannerSize = BannerWidth::Full;
    AdPosition BannerPos = AdPosition::TopCentre;
    AdPosition MrecPos = AdPosition::Centred;

    /// The address of the privacy policy; empty until it has one, and its buttons say so.
    std::string PrivacyPolicy;

    AdsRemoteSettings DefaultAdsSettings;
};

}  // namespace cricket
