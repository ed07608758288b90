/*
 * Keeps AdMob's banner in step with what the game last asked for. `wanted_` holds that wish apart
 * from `bannerView`, so it can change while a banner is still loading, and `onLoaded` settles the
 * two. A collapsible banner is tracked by `loadingCollapsible_` until it closes or refreshes, then
 * folded by a delayed hide and show. AdMob's events are queued through the stack's dispatcher,
 * except for paid ones, which run straight away.
 */
#include "services/ads/admob/AdmobBanner.h"

#include "services/ads/AdStack.h"
#include "services/ads/TarvikAdManager.h"
#include "services/ads/admob/AdmobRequests.h"

namespace cricket {

namespace {
constexpr int kHalfWidth = 320;
constexpr float kFoldAwaySeconds = 3;
}  // namespace

void AdmobBanner::ShowBanner() {
    wanted_ = true;
    if (bannerView) {
        bannerView->setShown(true);
    } else if (stack_.Admob.isInitialized()) {
        RequestBanner();
    }
}

void AdmobBanner::HideBanner() {
    wanted_ = false;
    if (bannerView) bannerView->setShown(false);
}

void AdmobBanner::DestroyBanner() {
    wanted_ = loadingCollapsible_ = false;
    bannerView.reset();
}

void AdmobBanner::SetPosition(AdmobPosition position) {
    if (bannerView) bannerView->setPosition(position);
}

void AdmobBanner::RequestBanner() {
    const AdSetup& setup = stack_.setup;
    const auto request = admobRequest(setup, UseAdmobCollapsible ? AdFormatX::CollapsibleBanner : AdFormatX::Banner);
    if (!request) return;
    // Spent by the first request, so a banner requested after `DestroyBanner` is a plain one.
    loadingCollapsible_ = std::exchange(UseAdmobCollapsible, false);
    // Each request gets its own, so late revenue from an earlier banner keeps that banner's
    // format.
    reportedFormat_ = std::make_shared<std::atomic<AdFormatX>>(AdFormatX::Banner);
    const auto width = setup.BannerSize == BannerWidth::Half ? std::optional{kHalfWidth} : std::nullopt;
    bannerView = stack_.sdks.admob().loadBanner(*request, width, toAdmob(setup.BannerPos), events(request->unit));
}

AdmobEvents AdmobBanner::events(const std::string& unit) {
    const ThreadDispatcher& dispatcher = stack_.Dispatcher;
    return {
        .loaded = dispatcher.queued([this] { onLoaded(); }),
        .loadFailed = dispatcher.queued([this] { onLoadFailed(); }),
        .clicked = dispatcher.queued([this] { stack_.manager.pacing().ExtendAppOpenTime(); }),
        .closed = dispatcher.queued([this] { onCollapsed(); }),
        .paid =
            [analytics = stack_.analytics, unit, format = reportedFormat_](const AdmobPaidValue& paid) {
                // Not queued, so it works from copies and the shared format and never touches
                // `this`.
                analytics.SendRevenueAdmob(paid, {unit, *format});
            },
    };
}

void AdmobBanner::onLoaded() {
    if (!bannerView) return;
    if (!wanted_) {
        bannerView->setShown(false);
    } else if (loadingCollapsible_) {
        // The first collapsible load sets the format to `CollapsibleBanner`; a second load that
        // finds it set is a refresh, which ends the tracking.
        const bool isRefresh = *reportedFormat_ == AdFormatX::CollapsibleBanner;
        if (bannerView->isCollapsible() && !isRefresh) {
            *reportedFormat_ = AdFormatX::CollapsibleBanner;
        } else {
            loadingCollapsible_ = false;
            HideBannerWithDelay();
        }
    }
}

void AdmobBanner::onLoadFailed() {
    if (std::exchange(loadingCollapsible_, false) && wanted_) ShowBanner();
}

void AdmobBanner::onCollapsed() {
    if (!std::exchange(loadingCollapsible_, false)) return;
    *reportedFormat_ = AdFormatX::Banner;
    HideBannerWithDelay();
}

// Hiding a collapsible banner and showing it again leaves it folded.
void AdmobBanner::HideBannerWithDelay() {
    const auto fold = [this] {
        // The game may have hidden the banner during the three seconds, and `ShowBanner` would
        // bring it back.
        if (!wanted_) return;
        HideBanner();
        ShowBanner();
    };
    stack_.invoker.InvokeDelayed(fold, kFoldAwaySeconds, false);
}

}  // namespace cricket
