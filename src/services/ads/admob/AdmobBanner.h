#pragma once

#include <atomic>
#include <memory>

#include "services/sdk/AdmobSdk.h"

namespace cricket {

class AdStack;

/// AdMob's banner. The first of a run may be collapsible: it opens out once, and is a plain banner from then on.
class AdmobBanner {
public:
    explicit AdmobBanner(AdStack& stack) : stack_(stack) {}

    bool UseAdmobCollapsible = false;

    /// Asks for one if there is none and AdMob is ready.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void SetPosition(AdmobPosition position);

    /// The game wants it shown.
    bool BannerStatus() const { return wanted_; }
    bool IsLoadingCollapsible() const { return loadingCollapsible_; }

private:
    void RequestBanner();
    AdmobEvents events(const std::string& unit);
    void onLoaded();
    void onLoadFailed();
    void onCollapsed();
    void HideBannerWithDelay();

    AdStack& stack_;
    std::unique_ptr<AdmobBannerView> bannerView;
    /// What its revenue is reported as, read on AdMob's thread.
    std::shared_ptr<std::atomic<AdFormatX>> reportedFormat_;
    bool wanted_ = false;
    bool loadingCollapsible_ = false;
};

}  // namespace cricket
