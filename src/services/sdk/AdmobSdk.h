#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/ads/AdTypes.h"
#include "services/sdk/AdEvents.h"

namespace cricket {

struct AdmobPaidValue {
    /// Millionths of the currency.
    std::int64_t micros = 0;
    std::string currency;
};
using AdmobEvents = AdEvents<AdmobPaidValue>;

enum class AdmobPosition { TopLeft, Top, TopRight, Centre, BottomLeft, Bottom, BottomRight };

struct AdmobAudience {
    bool underAgeOfConsent = false;
    bool childDirected = false;
};

struct AdmobRequest {
    std::string unit;
    std::map<std::string, std::string> extras;
};

/// Shows itself when it loads, unless hidden. `closed` means that a collapsible one was folded away.
class AdmobBannerView {
public:
    virtual ~AdmobBannerView() = default;

    virtual void setShown(bool shown) = 0;
    virtual void setPosition(AdmobPosition position) = 0;
    virtual bool isCollapsible() const = 0;
};

/// A loaded interstitial, rewarded video or app-open ad. It can be shown once.
class AdmobAd {
public:
    virtual ~AdmobAd() = default;

    virtual bool canShow() const = 0;
    virtual void show(AdmobEvents events) = 0;
};

class AdmobSdk {
public:
    /// Null when the load failed.
    using LoadAnswer = std::function<void(std::shared_ptr<AdmobAd>)>;

    virtual ~AdmobSdk() = default;

    virtual void initialize(AdmobAudience audience, Action ready) = 0;
    /// An adaptive banner, as wide as the screen allows when `width` is none.
    virtual std::unique_ptr<AdmobBannerView> loadBanner(const AdmobRequest& request, std::optional<int> width,
                                                        AdmobPosition position, AdmobEvents events) = 0;
    virtual void load(AdFormatX format, const AdmobRequest& request, LoadAnswer answer) = 0;
};

}  // namespace cricket
