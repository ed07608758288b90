#pragma once

#include "platform/services/ProviderContext.h"
#include "services/house/HouseAds.h"
#include "services/sdk/AdEvents.h"

namespace cricket::platform {

/// Shows a full-screen house ad and tells a network's listener what becomes of it.
template <class Revenue>
void presentHouseAd(Courier& courier, AdFormatX format, Fill fill, const AdEvents<Revenue>& events, Revenue revenue) {
    const auto onClosed = [&courier, events](bool watched) {
        if (watched) courier.send(events.rewarded);
        courier.send(events.closed);
    };
    HouseAds* house = HouseAds::instance();
    if (fill == Fill::FailsToShow || !house || !house->present(format, onClosed)) {
        courier.send(events.failedToShow);
        return;
    }
    courier.send(events.opened);
    courier.send(events.paid, std::move(revenue));
}

/// A banner or a medium rectangle: a house card that is on screen while it is both loaded and shown.
class HouseCard {
public:
    HouseCard(AdFormatX format, AdPosition position, Action onClick, Action onImpression);
    HouseCard(const HouseCard&) = delete;
    HouseCard& operator=(const HouseCard&) = delete;
    ~HouseCard();

    /// Each load counts as one impression, when it is first seen.
    void setLoaded(bool loaded);
    void setShown(bool shown);
    void setPosition(AdPosition position);

private:
    void refresh();

    Handle<HouseAds> house_ = HouseAds::instance();
    AdFormatX format_;
    AdPosition position_;
    Action onClick_;
    Action onImpression_;
    bool loaded_ = false;
    bool shown_ = false;
    bool seen_ = false;
};

}  // namespace cricket::platform
