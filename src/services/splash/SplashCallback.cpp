/*
 * Adds each frame's share of the loading time to the bar until it is full, then hands over to the
 * subclass's onBarFull.
 */
#include "services/splash/SplashCallback.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

namespace cricket {

Sequence SplashCallback::fillBar() {
    for (float filled = 0; filled < 1;) {
        filled += clock().delta() / plan_.LoadingDuration;
        plan_.LoadingBar.setFill(filled);
        co_await nextFrame();
    }
    onBarFull();
}

void SplashCallback::LoadNextScene() {
    scenes().load(plan_.SceneToLoadIndex);
}

}  // namespace cricket
