/*
 * Covers the screen with a progress bar while a scene loads, or with a plain panel for a short
 * pause.
 */
#include "frontend/shell/LoadingPanel.h"

#include "engine/ui/Image.h"

namespace cricket {
namespace {

constexpr float kSecondsBeforeLoading = 3;
constexpr float kDelaySeconds = 1.5F;

}  // namespace

// The name is taken by value because the coroutine goes on after the caller has returned. `bar` is
// a reference and has to last until the load is done.
Sequence loadSceneBehind(Image& bar, std::string sceneName) {
    bar.setFill(0);
    co_await seconds(kSecondsBeforeLoading);
    const std::shared_ptr<SceneLoad> load = scenes().loadAsync(sceneName);
    while (!load->done) {
        // Dividing by `kReady` makes the bar full just when the new scene is allowed to take over.
        bar.setFill(load->progress / SceneLoad::kReady);
        load->allowActivation = load->progress >= SceneLoad::kReady;
        co_await nextFrame();
    }
}

LoadingPanel::LoadingPanel(const Widgets& widgets) : widgets_(widgets) {
    HideMe();
}

void LoadingPanel::ShowSceneLoading(std::string sceneName) {
    if (load_.running()) return;
    show(true);
    load_ = start(loadSceneBehind(widgets_.loadingFillbar, std::move(sceneName)));
}

void LoadingPanel::ShowLoadingDelay() {
    show(false);
    after(kDelaySeconds, [this] { HideMe(); });
}

void LoadingPanel::HideMe() {
    widgets_.Holder.hide();
}

void LoadingPanel::show(bool withBar) {
    widgets_.Holder.show();
    widgets_.sceneLoadingPanel.setVisible(withBar);
    widgets_.delayLoadingPanel.setVisible(!withBar);
}

}  // namespace cricket
