/*
 * Keeps one AdMob ad in hand for each full-screen format and replaces it once it has been used.
 * Starting the SDK leads to `HandleInitCompleteAction`, which sends the first requests; a load
 * fills its slot, a show takes the ad from there, and closing it requests the next. Load answers
 * and show events come back through the dispatcher's queue, apart from payments, which are
 * reported directly. App-open ads have flags of their own besides, for a load under way and for an
 * ad on show, and they hide the banners while they last.
 */
#include "services/ads/admob/TarvikAdmobNetwork.h"

#include "services/ads/AdStack.h"
#include "services/ads/TarvikAdManager.h"
#include "services/ads/admob/AdmobRequests.h"
#include "services/support/DebugAds.h"

namespace cricket {

void TarvikAdmobNetwork::Initialize() {
    DebugAds::Log(DebugTag::Admob, "Initializing...");
    stack_.sdks.admob().initialize({.underAgeOfConsent = false, .childDirected = false},
                                   stack_.Dispatcher.queued([this] { HandleInitCompleteAction(); }));
}

void TarvikAdmobNetwork::HandleInitCompleteAction() {
    request(rewardedAd);
    request(interstitialAd);
    RequestAppOpenAd();
    DebugAds::Log(DebugTag::Admob, "Successfully initialized");
    // `has` and `ShowAppOpen` refuse until this is set. `request` doesn't look at it, so the first
    // loads can go out before.
    initialized_ = true;
    // A banner asked for while AdMob was starting.
    if (banner.BannerStatus()) banner.ShowBanner();
}

// An ad that is held but can't be shown any more counts as missing. Even when a load is started
// the answer is false, since the ad arrives later through the queue.
bool TarvikAdmobNetwork::has(Slot& slot, bool doRequest) {
    if (!initialized_) return false;
    if (slot.ad && slot.ad->canShow()) return true;
    if (doRequest) request(slot);
    return false;
}

// The old ad is dropped before the load, so the slot stays empty if the load fails. When the
// format is off the slot is left alone and `answered` doesn't run.
bool TarvikAdmobNetwork::request(Slot& slot, Action answered) {
    const auto wanted = admobRequest(stack_.setup, slot.format);
    if (!wanted) return false;
    slot.unit = wanted->unit;
    slot.ad.reset();
    // Holds the slot by reference, which works because the slots are members: the network has to
    // outlive its queued answers.
    const auto keep = [&slot, answered = std::move(answered)](const std::shared_ptr<AdmobAd>& ad) {
        if (ad) slot.ad = ad;
        if (answered) answered();
    };
    stack_.sdks.admob().load(slot.format, *wanted, stack_.Dispatcher.queued(keep));
    return true;
}

// The slot must hold an ad, as nothing is checked here; callers find that out first through `has`
// or by looking at the slot. The payment handler isn't queued, so it carries copies of the
// analytics and the unit and touches neither the network nor the slot.
void TarvikAdmobNetwork::show(const Slot& slot, AdmobEvents events) {
    events.paid = [analytics = stack_.analytics, impression = AdImpressionData{slot.unit, slot.format}](
                      const AdmobPaidValue& paid) { analytics.SendRevenueAdmob(paid, impression); };
    slot.ad->show(std::move(events));
}

void TarvikAdmobNetwork::ShowInterstitial() {
    show(interstitialAd, {.closed = stack_.Dispatcher.queued([this] { request(interstitialAd); })});
}

// The reward has an event of its own: closing reports the video gone but doesn't pay. Closing and
// failing both load the next video.
void TarvikAdmobNetwork::ShowRewardedAd() {
    const auto onClosed = [this] {
        stack_.manager.onRewardedVideoGone();
        request(rewardedAd);
    };
    const auto onFailed = [this] {
        stack_.manager.onRewardedVideoFailed();
        request(rewardedAd);
    };
    show(rewardedAd, {.failedToShow = stack_.Dispatcher.queued(onFailed),
                      .rewarded = stack_.Dispatcher.queued([this] { stack_.manager.InvokeReward(); }),
                      .closed = stack_.Dispatcher.queued(onClosed)});
}

void TarvikAdmobNetwork::RequestAppOpenAd() {
    // Counts on the answer coming later, through the queue. An answer from inside `request` would
    // clear the flag first, and this assignment would then set it for good.
    LoadingAppOpen = request(appOpenAd, [this] { onAppOpenAnswered(); });
}

void TarvikAdmobNetwork::onAppOpenAnswered() {
    LoadingAppOpen = false;
    // The wish to show on load is spent only if an ad came, so it survives a failed load. It is
    // also spent when a collapsible banner is loading, and then nothing is shown.
    if (appOpenAd.ad && std::exchange(ShowAppOpenOnLoad, false) && !banner.IsLoadingCollapsible()) ShowAppOpen();
}

void TarvikAdmobNetwork::ShowAppOpen() {
    if (!initialized_ || showingAppOpen_) return;
    // With no ad in hand this call at most starts a load. The ad then shows by itself only if
    // `ShowAppOpenOnLoad` is set when it arrives.
    if (!appOpenAd.ad) {
        if (!LoadingAppOpen) RequestAppOpenAd();
        return;
    }
    // Nothing is loaded here: the slot is left empty, so the next `ShowAppOpen` requests an ad.
    const auto onFailed = [this] {
        DestroyAppOpen();
        stack_.manager.ResumeAllBanners();
    };
    const auto onClosed = [this] {
        DestroyAppOpen();
        RequestAppOpenAd();
        stack_.manager.ResumeAllBanners();
    };
    // Taken at once, not when it opens: a second request in the same step would show a second ad.
    showingAppOpen_ = true;
    stack_.manager.HideAllBanners();
    show(appOpenAd, {.failedToShow = stack_.Dispatcher.queued(onFailed), .closed = stack_.Dispatcher.queued(onClosed)});
}

void TarvikAdmobNetwork::DestroyAppOpen() {
    showingAppOpen_ = false;
    appOpenAd.ad.reset();
}

}  // namespace cricket
