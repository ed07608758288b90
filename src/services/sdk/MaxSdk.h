#pragma once

#include <string>

#include "services/ads/AdTypes.h"
#include "services/sdk/AdEvents.h"

namespace cricket {

struct MaxAdInfo {
    std::string networkName;
    std::string unit;
    /// US dollars.
    double revenue = 0;
};
using MaxEvents = AdEvents<MaxAdInfo>;

/// MAX keeps the ads itself, one for each unit.
class MaxSdk {
public:
    virtual ~MaxSdk() = default;

    virtual void initialize(bool verboseLogging, Action ready) = 0;
    virtual void setPrivacy(bool doNotSell, bool hasUserConsent) = 0;
    virtual bool isTablet() const = 0;

    /// In place of any earlier handlers of that format.
    virtual void listen(AdFormatX format, MaxEvents events) = 0;

    // The full-screen formats.
    virtual void load(AdFormatX format, const std::string& unit) = 0;
    virtual bool isReady(AdFormatX format, const std::string& unit) const = 0;
    virtual void show(AdFormatX format, const std::string& unit) = 0;

    /// It starts hidden, and loads and refreshes by itself.
    virtual void createMrec(const std::string& unit, AdPosition position) = 0;
    virtual void setMrecParameter(const std::string& name, const std::string& value) = 0;
    virtual void setMrecShown(bool shown) = 0;
    virtual void setMrecPosition(AdPosition position) = 0;
    virtual void destroyMrec() = 0;
};

}  // namespace cricket
