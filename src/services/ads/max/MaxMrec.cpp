/*
 * Keeps one MAX medium rectangle and decides when it is on the screen. It is created when MAX
 * starts or, failing that, when the game asks through `HasMrec`. Load answers come back through
 * the dispatcher and are weighed against whether the game still wants the ad, so one that arrives
 * late appears without another call.
 */
#include "services/ads/max/MaxMrec.h"

#include "services/ads/AdStack.h"
#include "services/ads/TarvikAdManager.h"
#include "services/ads/max/MaxRevenue.h"

namespace cricket {

MaxMrec::MaxMrec(AdStack& stack) : stack_(stack), sdk_(stack.sdks.max()) {}

void MaxMrec::InitializeMrecAds() {
    const AdSetup& setup = stack_.setup;
    if (mrecCreated || !stack_.Applovin.isInitialized() || setup.MaxMrec.empty()) return;
    const ThreadDispatcher& dispatcher = stack_.Dispatcher;
    sdk_.listen(AdFormatX::MRec, {.loaded = dispatcher.queued([this] { onLoadAnswered(true); }),
                                  .loadFailed = dispatcher.queued([this] { onLoadAnswered(false); }),
                                  .clicked = dispatcher.queued([this] { stack_.manager.pacing().ExtendAppOpenTime(); }),
                                  .paid = revenueReporter(stack_.analytics, AdFormatX::MRec)});
    // Created after the handlers are set, so that no load answer comes before there is one to take
    // it.
    sdk_.createMrec(setup.MaxMrec, setup.MrecPos);
    sdk_.setMrecParameter("ad_refresh_seconds", std::to_string(stack_.remote.adsSettings().MRecRefreshRate));
    mrecCreated = true;
}

void MaxMrec::onLoadAnswered(bool loaded) {
    // An answer queued before `DestroyMrec` can still run after it, and is dropped here. Otherwise
    // a failed load also hides the rectangle, until a later one succeeds.
    if (!mrecCreated) return;
    mrecLoaded = loaded;
    sdk_.setMrecShown(loaded && wanted_);
}

bool MaxMrec::HasMrec() {
    // The wish stays even when the answer is false; `onLoadAnswered` acts on it later.
    wanted_ = true;
    InitializeMrecAds();
    return mrecLoaded;
}

void MaxMrec::ShowMrec() {
    sdk_.setMrecShown(true);
}

void MaxMrec::HideMrec() {
    wanted_ = false;
    if (mrecCreated) sdk_.setMrecShown(false);
}

void MaxMrec::DestroyMrec() {
    wanted_ = mrecLoaded = false;
    // Clearing the flag in the same step makes a second call harmless, and the handlers are taken
    // off before the ad goes.
    if (!std::exchange(mrecCreated, false)) return;
    sdk_.listen(AdFormatX::MRec, {});
    sdk_.destroyMrec();
}

void MaxMrec::UpdateMrecPosition(AdPosition position) {
    if (mrecCreated) sdk_.setMrecPosition(position);
}

}  // namespace cricket
