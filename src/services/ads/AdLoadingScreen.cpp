#include "services/ads/AdLoadingScreen.h"

#include "engine/ui/Image.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {

void AdLoadingScreen::ShowLoadingAD(float waitTime, Action callback) {
    widgets_.Holder.show();
    start(run(waitTime, std::move(callback)));
}

bool AdLoadingScreen::isShowing() const {
    return widgets_.Holder.visible();
}

Sequence AdLoadingScreen::run(float waitTime, Action callback) {
    TarvikAdManager::Instance()->ShowMREC();
    // Real time: the match may be frozen behind this screen.
    for (float elapsed = 0; elapsed < waitTime; elapsed += clock().unscaledDelta()) {
        widgets_.loadingImage.setFill(elapsed / waitTime);
        co_await nextFrame();
    }
    widgets_.loadingImage.setFill(1);
    widgets_.Holder.hide();
    TarvikAdManager::Instance()->HideMREC();
    if (callback) callback();
}

// The rectangle outlives the scene, and would otherwise stay in the middle of the next one.
void AdLoadingScreen::onDestroy() {
    TarvikAdManager* ads = TarvikAdManager::Instance();
    if (ads && isShowing()) ads->HideMREC();
}

}  // namespace cricket
