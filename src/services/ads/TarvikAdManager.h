#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "services/ads/AdPacing.h"
#include "services/ads/AdSetup.h"

namespace cricket {

class AdNetworkBase;
class AdStack;
class NoInternetScreenManager;
class Sdks;
class Widget;

/// The one way in to advertising: it paces the formats, picks the network for each and hands over rewards. It is
/// kept across scenes, and a second one destroys its own object. For the main thread only.
class TarvikAdManager : public Component {
public:
    /// `AdLoadingScreen` covers the game while an interstitial opens.
    TarvikAdManager(Sdks& sdks, AdSetup setup, Widget& AdLoadingScreen, NoInternetScreenManager& InternetPanel);
    ~TarvikAdManager() override;

    /// There is one from the splash on.
    static TarvikAdManager* Instance();
    static const AdsRemoteSettings& RemoteSettings();

    /// Starts analytics, consent and the networks, once.
    void Initialize();

    /// Nothing unless one is loaded and the pause after the last has run out. `staticAd` passes over MAX.
    void ShowInterstitial(bool staticAd = false);
    bool HasInterstitial();

    /// Whether a video started; if not, the player has been told why, unless this was a double press. `UserReward`
    /// runs at most once, in a later step, and not at all if the video is closed early.
    bool ShowRewarded(Action UserReward);
    /// Starts a load on a network that has none.
    bool HasRewardedReady();
    bool HasRewarded();
    /// From a successful `ShowRewarded` until the video has gone and any reward has been given.
    bool isShowingRewarded() const { return showingRewarded_; }
    /// Videos that have paid out since the start.
    int rewardsPaid() const { return rewardsPaid_; }

    void ShowAppOpen();
    /// Has no effect before the consent flow has been through once.
    void SetAppOpenAutoShow(bool value);

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void RepositionBanner(AdPosition pos);
    bool BannerStatus() const;
    bool IsLoadingCollapsible() const;
    int GetBannerHeight();
    bool isTablet();

    /// At once if one is loaded, otherwise as soon as it is.
    void ShowMREC();
    void HideMREC();
    void DestroyMREC();
    void RepositionMREC(AdPosition pos);

    /// Takes the banner and the MREC away, and brings back those that were wanted.
    void HideAllBanners();
    void ResumeAllBanners();

    void VisitPrivacyPolicy();
    void ShowInternetPanel(bool value);
    /// Hears, within two seconds, of each loss and return of the connection.
    void SetInternetCallback(std::function<void(bool online)> callback);
    void ReportAnalytics();
    /// Writes it to the log, for registering a test device with the networks.
    void GetAdvertisingID();

    AdPacing& pacing() { return pacing_; }
    /// Holds off app-open ads and interstitials, as after any full-screen ad.
    void ExtendOtherAdFormatsTime();

    // For the services' own parts.
    AdStack& stack() { return *stack_; }
    void InvokeReward();
    void onRewardedVideoGone() { showingRewarded_ = false; }
    /// A video that would not play earns nothing, and the player is told, as when there is none.
    void onRewardedVideoFailed();

private:
    void onCreate() override;
    void onStart() override;
    void lateUpdate() override;
    void onAppFocus(bool focused) override;
    void onAppPause(bool paused) override;

    void openInterstitial(AdNetworkBase& network, float openingSeconds);
    AdNetworkBase* networkWithVideo(bool doRequest);

    std::unique_ptr<AdStack> stack_;
    Widget& loadingCover_;
    NoInternetScreenManager& internetPanel_;
    AdPacing pacing_;
    Action OnRewardComplete;
    bool showingRewarded_ = false;
    int rewardsPaid_ = 0;
    bool BannerWasActive = false;
    bool MrecWasActive = false;
};

}  // namespace cricket
