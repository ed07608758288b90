/*
 * Shows the game's own cards in place of a network's ads. The banner and the rectangle come and go
 * by themselves, while a full-screen card lasts from present to close, and cover_ marks that time.
 * A video is a task that fills the bar and then calls close itself; the close button calls the
 * same method, but reports the card as not watched.
 */
#include "services/house/HouseAds.h"

#include <fmt/core.h>

#include "engine/audio/AudioBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace cricket {

namespace {

/// In the order of `AdPosition`.
constexpr Vec2 kAnchors[]{anchor::kTopLeft, anchor::kTop,        anchor::kTopRight, anchor::kCentre,     anchor::kLeft,
                          anchor::kRight,   anchor::kBottomLeft, anchor::kBottom,   anchor::kBottomRight};

std::string_view captionOf(AdFormatX format) {
    switch (format) {
        case AdFormatX::Rewarded: return "REWARDED VIDEO";
        case AdFormatX::AppOpen: return "WELCOME BACK";
        default: return "A SHORT BREAK";
    }
}

}  // namespace

HouseAds::HouseAds(Widgets widgets) : widgets_(widgets) {
    widgets.close.onClick = [this] { close(false); };
}

Button& HouseAds::cardOf(AdFormatX format) const {
    return format == AdFormatX::MRec ? widgets_.mrec : widgets_.banner;
}

void HouseAds::showCard(AdFormatX format, AdPosition position, Action onClick) {
    Button& card = cardOf(format);
    // Only the anchor changes; the card keeps its own size.
    card.placement = pinned(kAnchors[static_cast<int>(position)], {0, 0}, card.placement.size);
    card.onClick = std::move(onClick);
    card.show();
}

void HouseAds::hideCard(AdFormatX format) {
    cardOf(format).hide();
}

bool HouseAds::present(AdFormatX format, OnClosed onClosed) {
    if (cover_) return false;
    cover_.emplace();
    audio().setAllPaused(true);
    onClosed_ = std::move(onClosed);

    const bool isVideo = format == AdFormatX::Rewarded;
    widgets_.kind.setText(captionOf(format));
    widgets_.playback.setVisible(isVideo);
    widgets_.fullScreen.show();
    if (isVideo) start(playVideo());
    return true;
}

Sequence HouseAds::playVideo() {
    // Unscaled time keeps the video running when the time scale is 0.
    for (float played = 0; played < kVideoSeconds; played += clock().unscaledDelta()) {
        widgets_.progress.setFill(played / kVideoSeconds);
        // Rounded up, so the count goes from 5 to 1 and does not show 0: after 0.3 seconds it
        // reads 5, after 4.2 it reads 1.
        widgets_.countdown.setText(fmt::format("REWARD IN {}", std::ceil(kVideoSeconds - played)));
        co_await nextFrame();
    }
    close(true);
}

void HouseAds::close(bool watched) {
    // When the player closes a video early, playVideo must not go on to call close again, as
    // onClosed_ would be empty by then.
    stopAllTasks();
    widgets_.fullScreen.hide();
    audio().setAllPaused(false);
    cover_.reset();
    // Called last, when cover_ is empty, so the handler may present another card at once.
    std::exchange(onClosed_, {})(watched);
}

void HouseAds::onDestroy() {
    // A card still up at this point has the sound paused. Its onClosed_ is not called.
    if (cover_) audio().setAllPaused(false);
}

}  // namespace cricket
