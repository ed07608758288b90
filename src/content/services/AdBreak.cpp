/*
 * Builds the screen shown while an ad loads, with the title, a line of text and a progress bar on
 * one shared centre line, and hands the holder and the bar to the component that runs them.
 */
#include "content/services/AdBreak.h"

#include "content/kit/Kit.h"
#include "content/services/Backdrop.h"
#include "engine/scene/Scene.h"
#include "services/ads/AdLoadingScreen.h"

namespace cricket::content {

using namespace theme;

void addAdLoadingScreen(Scene& scene) {
    // Left of the middle, for the medium rectangle stands at the right edge.
    constexpr float kMiddle = -120;
    Widget& holder = kit::screen(scene, "AdBreak", kit::Layer::Loading, 1);
    addDuskBackdrop(holder, 0.3F);
    addGameTitle(holder, {kMiddle, 80}, 0.85F);
    kit::label(holder, centred({kMiddle, 106}, {600, 48}, anchor::kBottom), "BACK IN A MOMENT", shadowed(display(40)));
    // The bar keeps the same centre as the title and label, so all three move together with
    // kMiddle.
    Image& bar = kit::progressBar(holder, centred({kMiddle, 64}, {540, 20}, anchor::kBottom));
    scene.add<AdLoadingScreen>("AdLoadingScreen", AdLoadingScreen::Widgets{holder, bar});
}

}  // namespace cricket::content
