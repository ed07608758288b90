#include "services/splash/AvoidAppOpen.h"

#include "engine/input/Input.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {

namespace {
/// A touch this early is still the one that launched the game.
constexpr float kGraceSeconds = 1;
}  // namespace

void AvoidAppOpen::update() {
    timer += clock().unscaledDelta();
    if (timer <= kGraceSeconds || !input().mouseHeld()) return;
    TarvikAdManager::Instance()->SetAppOpenAutoShow(false);
    setEnabled(false);
}

}  // namespace cricket
