#pragma once

#include <memory>
#include <string>

#include "services/sdk/AdmobSdk.h"
#include "services/sdk/MaxSdk.h"

namespace cricket {

class AnalyticsSdk;

/// What an AdMob payment is reported under.
struct AdImpressionData {
    std::string AdUnit;
    AdFormatX Format;
};

/// Reports to the analytics service, from `InitAnalytics` until `stop`. Copies share that state, so that a network's
/// thread can keep one to send revenue with.
class FirebaseAnalyticsX {
public:
    explicit FirebaseAnalyticsX(AnalyticsSdk& sdk);

    void InitAnalytics();
    void stop();
    void UpdateConsentStatus() const;

    // From any thread.
    void SendRevenueAdmob(const AdmobPaidValue& paid, const AdImpressionData& impression) const;
    void SendRevenueApplovin(const MaxAdInfo& info, AdFormatX format) const;
    void LogIAPRevenue(double price, const std::string& currency, const std::string& itemName) const;

private:
    struct Line;

    std::shared_ptr<Line> line_;
};

}  // namespace cricket
