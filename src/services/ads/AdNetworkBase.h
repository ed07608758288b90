#pragma once

namespace cricket {

/// The full-screen formats of one ad network. Until it is ready it has no ads and asks for none.
class AdNetworkBase {
public:
    AdNetworkBase() = default;
    AdNetworkBase(const AdNetworkBase&) = delete;
    AdNetworkBase& operator=(const AdNetworkBase&) = delete;
    virtual ~AdNetworkBase() = default;

    /// The next app-open ad to load is shown on arrival.
    bool ShowAppOpenOnLoad = false;

    virtual void Initialize() = 0;
    bool isInitialized() const { return initialized_; }

    /// With `doRequest`, a load starts if there is none.
    virtual bool HasInterstitial(bool doRequest) = 0;
    virtual bool HasRewarded(bool doRequest) = 0;

    /// These two only when the network has one.
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardedAd() = 0;
    /// Loads one instead when there is none.
    virtual void ShowAppOpen() = 0;

protected:
    bool initialized_ = false;
};

}  // namespace cricket
