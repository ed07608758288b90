/*
 * Runs MAX's interstitials, rewarded videos and app-open ads, and starts its medium rectangle. The
 * units are read first, then the SDK starts, and `onSdkReady` sets up the formats that have a unit
 * by registering handlers before asking for an ad. From then on the SDK holds the ads: `has` asks
 * it whether one is ready, and closing an ad loads the next. SDK events reach this class through
 * the dispatcher's queue, while revenue is reported directly.
 */
#include "services/ads/max/TarvikApplovinNetwork.h"

#include <fmt/core.h>

#include "services/ads/AdConstants.h"
#include "services/ads/AdStack.h"
#include "services/ads/TarvikAdManager.h"
#include "services/ads/max/MaxRevenue.h"
#include "services/support/DebugAds.h"

namespace cricket {

namespace {

constexpr DebugTag kTag = DebugTag::Applovin;
constexpr float kRetrySeconds = 2;
/// A video is a large download, which would hold up the rest of the start.
constexpr float kFirstVideoSeconds = 5;

}  // namespace

TarvikApplovinNetwork::TarvikApplovinNetwork(AdStack& stack, Action onReady)
    : mrec(stack), stack_(stack), sdk_(stack.sdks.max()), onReady_(std::move(onReady)) {}

void TarvikApplovinNetwork::Initialize() {
    DebugAds::Log(kTag, "Initializing...");
    if (stack_.setup.TestAds) stack_.manager.GetAdvertisingID();
    // Has to come before the SDK is ready, because `onSdkReady` decides by these units which
    // formats to set up.
    AssignAdUnits();
    sdk_.initialize(AdConstants::UseLogs(), stack_.Dispatcher.queued([this] { onSdkReady(); }));
}

void TarvikApplovinNetwork::AssignAdUnits() {
    rewarded_.unit = stack_.setup.MaxRewarded;
    interstitial_.unit = stack_.setup.MaxInterstitial;
    appOpen_.unit = stack_.setup.MaxAppopen;
}

// The order matters. The flag goes first, since `has` refuses without it and the medium rectangle
// isn't created until MAX counts as initialised. Consent is applied before the first ad is asked
// for, and `onReady_` waits until the formats are set up.
void TarvikApplovinNetwork::onSdkReady() {
    initialized_ = true;
    stack_.ApplyConsentSettings();
    if (!rewarded_.unit.empty()) initializeRewarded();
    if (!interstitial_.unit.empty()) initializeInterstitial();
    mrec.InitializeMrecAds();
    if (!appOpen_.unit.empty()) initializeAppOpen();
    onReady_();
    DebugAds::Log(kTag, "Successfully initialized");
}

void TarvikApplovinNetwork::passOnConsent() {
    const bool personalised = AdmobConsentController::isPersonalized();
    // One answer serves both settings, as opposites: a player who allows personalisation gives
    // false for the first and true for the second.
    sdk_.setPrivacy(!personalised, personalised);
    DebugAds::Log(kTag, fmt::format("DoNotSell : {}", DebugAds::truth(!personalised)));
    DebugAds::Log(kTag, fmt::format("HasUserConsent : {}", DebugAds::truth(personalised)));
}

void TarvikApplovinNetwork::initializeInterstitial() {
    const ThreadDispatcher& dispatcher = stack_.Dispatcher;
    sdk_.listen(interstitial_.format, {.loadFailed = dispatcher.queued([this] { retryOnce(interstitial_); }),
                                       .closed = dispatcher.queued([this] { load(interstitial_); }),
                                       .paid = revenueReporter(stack_.analytics, interstitial_.format)});
    load(interstitial_);
}

void TarvikApplovinNetwork::initializeRewarded() {
    // It isn't the player's fault that a promised video wouldn't play.
    const auto onFailed = [this] {
        stack_.manager.InvokeReward();
        stack_.manager.onRewardedVideoGone();
    };
    // Closing loads the next video. After a failure to show, that is left to the next `has` that
    // may request one.
    const auto onClosed = [this] {
        stack_.manager.onRewardedVideoGone();
        load(rewarded_);
    };
    const ThreadDispatcher& dispatcher = stack_.Dispatcher;
    sdk_.listen(rewarded_.format, {.loadFailed = dispatcher.queued([this] { retryOnce(rewarded_); }),
                                   .failedToShow = dispatcher.queued(onFailed),
                                   .rewarded = dispatcher.queued([this] { stack_.manager.InvokeReward(); }),
                                   .closed = dispatcher.queued(onClosed),
                                   .paid = revenueReporter(stack_.analytics, rewarded_.format)});
    // Only the load waits; the handlers are already in place. A `HasRewarded` that may request can
    // therefore start the video sooner.
    stack_.invoker.InvokeDelayed([this] { load(rewarded_); }, kFirstVideoSeconds, true);
}

void TarvikApplovinNetwork::initializeAppOpen() {
    const auto onLoaded = [this] {
        // The wish is spent by the first ad to load, so the ones loaded after each closing don't
        // open by themselves.
        if (std::exchange(ShowAppOpenOnLoad, false) && !stack_.manager.IsLoadingCollapsible()) ShowAppOpen();
    };
    const auto onClosed = [this] {
        load(appOpen_);
        showingAppOpen_ = false;
        stack_.manager.ResumeAllBanners();
    };
    const ThreadDispatcher& dispatcher = stack_.Dispatcher;
    // `showingAppOpen_` follows the SDK's events, set at opening and cleared at closing. A failure
    // to show has only the banners to bring back.
    sdk_.listen(appOpen_.format, {.loaded = dispatcher.queued(onLoaded),
                                  .opened = dispatcher.queued([this] { showingAppOpen_ = true; }),
                                  .failedToShow = dispatcher.queued([this] { stack_.manager.ResumeAllBanners(); }),
                                  .closed = dispatcher.queued(onClosed),
                                  .paid = revenueReporter(stack_.analytics, appOpen_.format)});
    load(appOpen_);
}

// Finding an ad ready also restores the slot's one retry. For example, a load fails and is tried
// again 2 seconds later; if that fails too, nothing more is scheduled, though a call here with
// `doRequest` still loads.
bool TarvikApplovinNetwork::has(Slot& slot, bool doRequest) {
    if (!initialized_ || slot.unit.empty()) return false;
    if (sdk_.isReady(slot.format, slot.unit)) {
        slot.retryOnFail = true;
        return true;
    }
    if (doRequest) load(slot);
    return false;
}

// The flag is spent before the wait, so another failure in the meantime schedules nothing. The
// delayed call holds the slot by reference, which is good for as long as the network lives.
void TarvikApplovinNetwork::retryOnce(Slot& slot) {
    if (!std::exchange(slot.retryOnFail, false)) return;
    stack_.invoker.InvokeDelayed([this, &slot] { load(slot); }, kRetrySeconds, false);
}

void TarvikApplovinNetwork::ShowAppOpen() {
    // `has` starts a load if there is no ad. The banners are hidden only once one is ready,
    // because it takes that ad's closing or failure to bring them back.
    if (showingAppOpen_ || !has(appOpen_, true)) return;
    stack_.manager.HideAllBanners();
    sdk_.show(appOpen_.format, appOpen_.unit);
}

bool TarvikApplovinNetwork::IsTablet() {
    // Asked of the SDK once and then kept; the optional tells "not asked yet" from "no".
    if (!isTablet) isTablet = sdk_.isTablet();
    return *isTablet;
}

}  // namespace cricket
