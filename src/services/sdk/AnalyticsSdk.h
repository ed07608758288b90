#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cricket {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

struct AnalyticsConsent {
    bool adStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;
};

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    /// Whether analytics and the remote configuration can run on this device. Without `verbose` it logs only errors.
    virtual void checkDependencies(bool verbose, std::function<void(bool available)> answer) = 0;
    virtual void enableCollection() = 0;
    virtual void setConsent(AnalyticsConsent consent) = 0;
    /// From any thread.
    virtual void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace cricket
