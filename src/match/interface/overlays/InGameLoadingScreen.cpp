/*
 * Covers the screen with a panel for a short while: flash() starts a sequence that waits 0.5 s,
 * shows the holder, plays its animation, and hides it 1.5 s later, two seconds after the call.
 */
#include "match/interface/overlays/InGameLoadingScreen.h"

#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"
#include "engine/ui/Widget.h"

namespace cricket {
namespace {

constexpr float kDelaySeconds = 0.5F;

}  // namespace

InGameLoadingScreen::InGameLoadingScreen(Widgets widgets) : widgets_(std::move(widgets)) {
    widgets_.Holder.hide();
}

void InGameLoadingScreen::flash() {
    start(showBriefly());
}

Sequence InGameLoadingScreen::showBriefly() {
    co_await seconds(kDelaySeconds);
    widgets_.Holder.show();
    play(widgets_.animation());
    co_await seconds(kShownSeconds);
    widgets_.Holder.hide();
}

}  // namespace cricket
