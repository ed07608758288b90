#pragma once

#include <optional>
#include <string>

#include "services/ads/AdNetworkBase.h"
#include "services/ads/max/MaxMrec.h"
#include "services/sdk/MaxSdk.h"

namespace cricket {

/// AppLovin MAX: the medium rectangle, and first choice for interstitials and rewarded videos.
class TarvikApplovinNetwork final : public AdNetworkBase {
public:
    /// `onReady` runs when MAX has started and has been asked for its first ads.
    TarvikApplovinNetwork(AdStack& stack, Action onReady);

    MaxMrec mrec;

    void Initialize() override;
    bool HasInterstitial(bool doRequest) override { return has(interstitial_, doRequest); }
    bool HasRewarded(bool doRequest) override { return has(rewarded_, doRequest); }
    void ShowInterstitial() override { sdk_.show(interstitial_.format, interstitial_.unit); }
    void ShowRewardedAd() override { sdk_.show(rewarded_.format, rewarded_.unit); }
    void ShowAppOpen() override;

    void passOnConsent();
    bool IsTablet();

private:
    struct Slot {
        AdFormatX format;
        /// Empty when the format is off.
        std::string unit;
        /// A failed load is tried again once, and then no more until an ad has been found ready.
        bool retryOnFail = true;
    };

    void AssignAdUnits();
    void onSdkReady();
    void initializeInterstitial();
    void initializeRewarded();
    void initializeAppOpen();

    bool has(Slot& slot, bool doRequest);
    void load(const Slot& slot) { sdk_.load(slot.format, slot.unit); }
    void retryOnce(Slot& slot);

    AdStack& stack_;
    MaxSdk& sdk_;
    Action onReady_;
    Slot interstitial_{AdFormatX::Interstitial};
    Slot rewarded_{AdFormatX::Rewarded};
    Slot appOpen_{AdFormatX::AppOpen};
    bool showingAppOpen_ = false;
    std::optional<bool> isTablet;
};

}  // namespace cricket
