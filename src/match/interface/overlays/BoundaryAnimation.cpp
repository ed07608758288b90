/*
 * Plays one celebration picture at a time on a shared holder, and flashes the loading panel when
 * the animation completes.
 */
#include "match/interface/overlays/BoundaryAnimation.h"

#include "engine/time/Tween.h"
#include "engine/ui/Widget.h"
#include "match/interface/overlays/InGameLoadingScreen.h"

namespace cricket {

BoundaryAnimation::BoundaryAnimation(Widgets widgets) : widgets_(std::move(widgets)) {
    HideMe();
}

void BoundaryAnimation::ShowMe(int index) {
    // Stops a banner still running, whose completion would otherwise hide the new one.
    HideMe();
    // An index outside 0 to 3 throws here.
    Widget& result = *widgets_.resultSprites.at(index);
    for (Widget* picture : widgets_.resultSprites) picture->setVisible(picture == &result);
    widgets_.Holder.show();
    animation_ = play(widgets_.animation(result).onComplete([this] {
        widgets_.Holder.hide();
        InGameLoadingScreen::instance()->flash();
    }));
}

void BoundaryAnimation::HideMe() {
    animation_.stop();
    widgets_.Holder.hide();
}

}  // namespace cricket
