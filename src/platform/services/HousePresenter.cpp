/*
 * Keeps a house card in step with its load, visibility and position: each setter records its
 * change and calls refresh(), which alone decides between showing and hiding.
 */
#include "platform/services/HousePresenter.h"

namespace cricket::platform {

HouseCard::HouseCard(AdFormatX format, AdPosition position, Action onClick, Action onImpression)
    : format_(format), position_(position), onClick_(std::move(onClick)), onImpression_(std::move(onImpression)) {}

HouseCard::~HouseCard() {
    setShown(false);
}

void HouseCard::setLoaded(bool loaded) {
    loaded_ = loaded;
    // A reload counts afresh, even if the card is already on screen.
    seen_ = false;
    refresh();
}

void HouseCard::setShown(bool shown) {
    shown_ = shown;
    refresh();
}

void HouseCard::setPosition(AdPosition position) {
    position_ = position;
    refresh();
}

void HouseCard::refresh() {
    if (!house_) return;
    if (!loaded_ || !shown_) {
        house_->hideCard(format_);
        return;
    }
    house_->showCard(format_, position_, onClick_);
    // The exchange lets one impression through per load, so moving the card, or hiding it and
    // showing it again, adds none.
    if (!std::exchange(seen_, true)) onImpression_();
}

}  // namespace cricket::platform
