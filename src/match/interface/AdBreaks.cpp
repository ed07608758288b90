/*
 * Passes ad requests on: an interstitial is skipped when there is no ad manager, and a break hands
 * its follow-up action to the loading screen.
 */
#include "match/interface/AdBreaks.h"

#include "services/ads/AdLoadingScreen.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {
namespace {

constexpr float kAdBreakSeconds = 4;

}  // namespace

void requestInterstitial() {
    if (TarvikAdManager* ads = TarvikAdManager::Instance()) ads->ShowInterstitial();
}

void afterAdBreak(Action next) {
    AdLoadingScreen::instance()->ShowLoadingAD(kAdBreakSeconds, std::move(next));
}

}  // namespace cricket
