/*
 * Answers AdMob requests with house ads, taking each outcome from the fill that the settings give
 * for the format. Both kinds of load go through fillFor(); a banner then drives a HouseCard, while
 * a full-screen ad is handed back as an object whose show() calls presentHouseAd(). Answers and
 * events travel through the shared courier, so the context must outlive the banners and ads made
 * here.
 */
#include "platform/services/LocalAdmob.h"

#include "platform/services/HousePresenter.h"

namespace cricket::platform {
namespace {

AdmobPaidValue noRevenue() {
    return {.micros = 0, .currency = "USD"};
}

AdPosition fromAdmob(AdmobPosition position) {
    using enum AdPosition;
    constexpr AdPosition kInAdmobOrder[]{TopLeft, TopCentre, TopRight, Centred, BottomLeft, BottomCentre, BottomRight};
    // The enumerator's value is the index, so the table must keep AdmobPosition's order: 0 gives
    // TopLeft and 6 gives BottomRight.
    return kInAdmobOrder[static_cast<int>(position)];
}

class HouseBanner final : public AdmobBannerView {
public:
    HouseBanner(Courier& courier, AdmobPosition position, const AdmobEvents& events, bool filled)
        : card_(
              AdFormatX::Banner, fromAdmob(position), [&courier, clicked = events.clicked] { courier.send(clicked); },
              [&courier, paid = events.paid] { courier.send(paid, noRevenue()); }) {
        // Sent before the card is shown, so that the listener hears of the load before the paid
        // event that the first impression sends. Without a fill the card stays hidden, even though
        // it is marked as shown.
        courier.send(filled ? events.loaded : events.loadFailed);
        card_.setLoaded(filled);
        card_.setShown(true);
    }

    void setShown(bool shown) override { card_.setShown(shown); }
    void setPosition(AdmobPosition position) override { card_.setPosition(fromAdmob(position)); }
    bool isCollapsible() const override { return false; }

private:
    HouseCard card_;
};

class HouseAd final : public AdmobAd {
public:
    HouseAd(ProviderContext& context, AdFormatX format, Fill fill) : context_(context), format_(format), fill_(fill) {}

    bool canShow() const override { return !spent_; }

    void show(AdmobEvents events) override {
        context_.report("admob show {}", toText(format_));
        // An ad can be shown once. The first call uses the fill it was loaded with; any later one
        // is turned into FailsToShow, so its listener hears failedToShow.
        const Fill fill = std::exchange(spent_, true) ? Fill::FailsToShow : fill_;
        presentHouseAd(context_.courier, format_, fill, events, noRevenue());
    }

private:
    ProviderContext& context_;
    AdFormatX format_;
    Fill fill_;
    bool spent_ = false;
};

}  // namespace

void LocalAdmob::initialize(AdmobAudience /*audience*/, Action ready) {
    context_.report("admob start");
    // When the network is set not to start, ready is never sent; there is no error answer in its
    // place.
    if (context_.settings.admob.starts) context_.courier.send(ready);
}

Fill LocalAdmob::fillFor(AdFormatX format, const AdmobRequest& request) const {
    std::string extras;
    // An extra named "a" with the value "1" adds " a=1", whose leading space parts it from the
    // unit.
    for (const auto& [name, value] : request.extras) extras += fmt::format(" {}={}", name, value);
    context_.report("admob load {} {}{}", toText(format), request.unit, extras);
    return context_.settings.admob.formats.at(format);
}

std::unique_ptr<AdmobBannerView> LocalAdmob::loadBanner(const AdmobRequest& request, std::optional<int> /*width*/,
                                                        AdmobPosition position, AdmobEvents events) {
    // A banner has no separate show step to fail, so FailsToShow is treated like NoFill and ends
    // in loadFailed.
    const bool filled = fillFor(AdFormatX::Banner, request) == Fill::Fills;
    return std::make_unique<HouseBanner>(context_.courier, position, events, filled);
}

void LocalAdmob::load(AdFormatX format, const AdmobRequest& request, LoadAnswer answer) {
    const Fill fill = fillFor(format, request);
    // NoFill answers with null. FailsToShow still answers with an ad, and the failure comes when
    // that ad is shown.
    context_.courier.send(answer, fill == Fill::NoFill ? nullptr : std::make_shared<HouseAd>(context_, format, fill));
}

}  // namespace cricket::platform
