/*
 * Sends ad revenue, purchases and consent to the analytics SDK. Copies of the class hold the same
 * `Line`, whose `open` flag decides whether an event goes out, so one call to `InitAnalytics` or
 * `stop` takes effect in all of them. Revenue from both ad networks is first brought into one
 * shape, `Impression`, and so ends up as the same event with the same parameters.
 */
#include "services/analytics/FirebaseAnalyticsX.h"

#include <atomic>

#include <fmt/core.h>

#include "services/consent/AdmobConsentController.h"
#include "services/sdk/AnalyticsSdk.h"
#include "services/support/DebugAds.h"

namespace cricket {

namespace {

constexpr float kMicrosPerUnit = 1e6F;

struct Impression {
    std::string platform;
    std::string source;
    std::string unit;
    AdFormatX format;
    double value;
    std::string currency;
};

}  // namespace

// The state that copies share. It lives as long as the last copy, but it only refers to the SDK,
// which must outlive them all.
struct FirebaseAnalyticsX::Line {
    explicit Line(AnalyticsSdk& analytics) : sdk(analytics) {}

    AnalyticsSdk& sdk;
    // Atomic because revenue can arrive on a network's thread while another one opens or closes
    // the line.
    std::atomic<bool> open = false;

    void send(std::string_view event, const std::vector<AnalyticsParameter>& parameters) const {
        // An event sent while the line is closed is dropped, not kept for later.
        if (open) sdk.logEvent(event, parameters);
    }

    void send(const Impression& impression) const {
        send("ad_impression", {{"ad_platform", impression.platform},
                               {"ad_source", impression.source},
                               {"ad_unit_name", impression.unit},
                               {"ad_format", std::string{toText(impression.format)}},
                               {"value", impression.value},
                               {"currency", impression.currency}});
    }
};

FirebaseAnalyticsX::FirebaseAnalyticsX(AnalyticsSdk& sdk) : line_(std::make_shared<Line>(sdk)) {}

void FirebaseAnalyticsX::InitAnalytics() {
    line_->sdk.enableCollection();
    // Opened after collection is enabled, so no event gets through before that.
    line_->open = true;
    DebugAds::Log(DebugTag::Firebase, "Analytics collection enabled");
}

void FirebaseAnalyticsX::stop() {
    // Stops what goes through this class; the SDK's own collection isn't switched off here.
    line_->open = false;
}

void FirebaseAnalyticsX::UpdateConsentStatus() const {
    // Before `InitAnalytics` the call is lost, so consent has to be passed on again after it.
    if (!line_->open) return;
    const bool granted = AdmobConsentController::isPersonalized();
    DebugAds::Log(DebugTag::Firebase, fmt::format("Consent status is {}", granted ? "Granted" : "Denied"));
    line_->sdk.setConsent({.adStorage = granted, .adUserData = granted, .adPersonalization = granted});
}

void FirebaseAnalyticsX::SendRevenueAdmob(const AdmobPaidValue& paid, const AdImpressionData& impression) const {
    // AdMob counts in millionths of the currency unit: 2500000 micros become 2.5.
    const float value = static_cast<float>(paid.micros) / kMicrosPerUnit;
    line_->send({"Admob", "Admob_Native", impression.AdUnit, impression.Format, value, paid.currency});
}

void FirebaseAnalyticsX::SendRevenueApplovin(const MaxAdInfo& info, AdFormatX format) const {
    // MAX gives its revenue in US dollars, so the currency is fixed here, whereas AdMob's comes
    // with the payment.
    line_->send({"AppLovin", info.networkName, info.unit, format, info.revenue, "USD"});
}

void FirebaseAnalyticsX::LogIAPRevenue(double price, const std::string& currency, const std::string& itemName) const {
    line_->send("purchase", {{"value", price}, {"currency", currency}, {"item_name", itemName}});
}

}  // namespace cricket
