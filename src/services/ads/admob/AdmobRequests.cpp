/*
 * Turns the game's ad settings into the terms AdMob takes, both for a request and for a place on
 * the screen. A request starts with the choice of a unit, and without one there is no request,
 * which is how a format that is off shows itself to the caller. Consent is read while the request
 * is built, so a later change affects the next request and not this one.
 */
#include "services/ads/admob/AdmobRequests.h"

#include "services/ads/AdConstants.h"
#include "services/consent/AdmobConsentController.h"

namespace cricket {

namespace {

// Test mode is decided first, so the configured units don't matter then. A format with no case
// here, such as MRec, gets an empty unit, which `admobRequest` takes as off.
std::string unitOf(const AdSetup& setup, AdFormatX format) {
    if (setup.TestAds) return AdConstants::GetAdmobTestID(format);
    switch (format) {
        case AdFormatX::Banner:
        case AdFormatX::CollapsibleBanner: return setup.BannerID;
        case AdFormatX::Interstitial: return setup.InterstitialID;
        case AdFormatX::Rewarded: return setup.RewardedID;
        case AdFormatX::AppOpen: return setup.AppOpenID;
        default: return {};
    }
}

}  // namespace

std::optional<AdmobRequest> admobRequest(const AdSetup& setup, AdFormatX format) {
    AdmobRequest request{.unit = unitOf(setup, format)};
    if (request.unit.empty()) return {};
    // The key asks for non-personalised ads, so the answer is turned round: a player who allows
    // personalisation sends "0".
    request.extras["npa"] = AdmobConsentController::isPersonalized() ? "0" : "1";
    if (format == AdFormatX::CollapsibleBanner) {
        // Counts on the top positions coming first in `AdPosition`: a value declared after
        // TopRight gives "bottom".
        request.extras["collapsible"] = setup.BannerPos <= AdPosition::TopRight ? "top" : "bottom";
    }
    return request;
}

AdmobPosition toAdmob(AdPosition position) {
    switch (position) {
        case AdPosition::TopLeft: return AdmobPosition::TopLeft;
        case AdPosition::TopCentre: return AdmobPosition::Top;
        case AdPosition::TopRight: return AdmobPosition::TopRight;
        case AdPosition::BottomLeft: return AdmobPosition::BottomLeft;
        case AdPosition::BottomCentre: return AdmobPosition::Bottom;
        case AdPosition::BottomRight: return AdmobPosition::BottomRight;
        default: return AdmobPosition::Centre;
    }
}

}  // namespace cricket
