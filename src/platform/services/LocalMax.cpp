/*
 * Serves MAX requests from house ads, with one listener for each format. load() stores the
 * configured fill under its unit, and show() takes it out again for presentHouseAd(), so each show
 * needs a load of its own. The medium rectangle is apart from this: it is a HouseCard that
 * loadMrec() loads at creation and again on a timer, if a refresh interval is set.
 */
#include "platform/services/LocalMax.h"

#include "data/text/Numbers.h"
#include "engine/Device.h"

namespace cricket::platform {
namespace {

/// Phones are longer than this; tablets are squarer.
constexpr float kLongestTabletShape = 1.7F;

MaxAdInfo houseInfo(const std::string& unit) {
    return {.networkName = "House", .unit = unit, .revenue = 0};
}

}  // namespace

void LocalMax::initialize(bool /*verboseLogging*/, Action ready) {
    context_.report("max start");
    if (context_.settings.max.starts) context_.courier.send(ready);
}

// House ads are the same for everyone.
void LocalMax::setPrivacy(bool doNotSell, bool hasUserConsent) {
    context_.report("max privacy doNotSell={} hasUserConsent={}", doNotSell, hasUserConsent);
}

bool LocalMax::isTablet() const {
    const Vec2 screen = device().screenSize();
    // Takes x as the long side, as in landscape: 1024 by 768 has a shape of 1.33 and is a tablet,
    // while 1920 by 1080 has 1.78 and is not.
    return device().info().handheld && screen.x < screen.y * kLongestTabletShape;
}

Fill LocalMax::answerLoad(AdFormatX format) {
    context_.report("max load {}", toText(format));
    const Fill fill = context_.settings.max.formats.at(format);
    // FailsToShow is announced as loaded, since its failure belongs to show().
    context_.courier.send(fill == Fill::NoFill ? listeners_[format].loadFailed : listeners_[format].loaded);
    return fill;
}

void LocalMax::load(AdFormatX format, const std::string& unit) {
    // With no fill, an ad loaded earlier for the same unit stays ready.
    if (const Fill fill = answerLoad(format); fill != Fill::NoFill) loaded_[unit] = fill;
}

void LocalMax::show(AdFormatX format, const std::string& unit) {
    context_.report("max show {}", toText(format));
    // Extracting a unit that isn't loaded gives an empty node, which then counts as FailsToShow.
    const auto ad = loaded_.extract(unit);
    presentHouseAd(context_.courier, format, ad ? ad.mapped() : Fill::FailsToShow, listeners_[format], houseInfo(unit));
}

void LocalMax::createMrec(const std::string& unit, AdPosition position) {
    // The card's callbacks keep this reference. Adding other formats doesn't move a map's entries,
    // and listen() assigns to the same entry, so a listener set later is the one that is heard.
    const MaxEvents& events = listeners_[AdFormatX::MRec];
    mrec_.emplace(
        AdFormatX::MRec, position, [this, &events] { context_.courier.send(events.clicked); },
        [this, &events, unit] { context_.courier.send(events.paid, houseInfo(unit)); });
    loadMrec();
}

void LocalMax::loadMrec() {
    // Each reload lets the card count a new impression, so a rectangle left on screen sends a paid
    // event for every refresh that fills.
    mrec_->setLoaded(answerLoad(AdFormatX::MRec) == Fill::Fills);
}

void LocalMax::setMrecParameter(const std::string& name, const std::string& value) {
    if (name != "ad_refresh_seconds") return;
    // The old timer goes first, so that a new interval replaces it. "30" reloads every 30 seconds,
    // starting 30 seconds from now; zero, a negative number or text that doesn't parse leaves
    // refreshing off.
    mrecRefresh_.stopAllTasks();
    const auto seconds = static_cast<float>(parseInt(value).value_or(0));
    if (seconds > 0) mrecRefresh_.repeat(seconds, seconds, [this] { loadMrec(); });
}

void LocalMax::destroyMrec() {
    // Stopped before the card goes, because loadMrec() uses mrec_ without checking it.
    mrecRefresh_.stopAllTasks();
    mrec_.reset();
}

}  // namespace cricket::platform
