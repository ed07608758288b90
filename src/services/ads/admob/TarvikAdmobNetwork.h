#pragma once

#include "services/ads/AdNetworkBase.h"
#include "services/ads/admob/AdmobBanner.h"

namespace cricket {

/// AdMob: the banner, app-open ads, and the interstitials and videos that MAX doesn't have.
class TarvikAdmobNetwork final : public AdNetworkBase {
public:
    explicit TarvikAdmobNetwork(AdStack& stack) : banner(stack), stack_(stack) {}

    AdmobBanner banner;

    void Initialize() override;
    bool HasInterstitial(bool doRequest) override { return has(interstitialAd, doRequest); }
    bool HasRewarded(bool doRequest) override { return has(rewardedAd, doRequest); }
    void ShowInterstitial() override;
    void ShowRewardedAd() override;
    void ShowAppOpen() override;

private:
    struct Slot {
        AdFormatX format;
        std::string unit;
        std::shared_ptr<AdmobAd> ad;
    };

    void HandleInitCompleteAction();
    bool has(Slot& slot, bool doRequest);
    /// False when the format is off. `answered` follows a failure too.
    bool request(Slot& slot, Action answered = {});
    void show(const Slot& slot, AdmobEvents events);

    void RequestAppOpenAd();
    void onAppOpenAnswered();
    void DestroyAppOpen();

    AdStack& stack_;
    Slot interstitialAd{AdFormatX::Interstitial};
    Slot rewardedAd{AdFormatX::Rewarded};
    Slot appOpenAd{AdFormatX::AppOpen};
    bool LoadingAppOpen = false;
    bool showingAppOpen_ = false;
};

}  // namespace cricket
