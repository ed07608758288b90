/*
 * Assembles the splash scene in steps: the ad manager, then the loading page with its update gate,
 * then the privacy gate and the manager that receives both loader and gate. The two gates share
 * addGate for their holder and backdrop and addNotice for their words, and differ in their text
 * and buttons.
 */
#include "content/services/SplashScene.h"

#include "content/services/AdManagerObject.h"
#include "content/services/Backdrop.h"
#include "content/services/Notice.h"
#include "engine/scene/Scene.h"
#include "services/splash/DemoLoading.h"
#include "services/splash/SplashManager.h"

namespace cricket::content {

using namespace theme;

namespace {

constexpr float kLoadingSeconds = 1.5F;
/// The game's page in the store, which the update prompt leads to. It has none yet, and the button says so.
constexpr const char* kGameLink = "";

Widget& addGate(Scene& scene, const std::string& name) {
    Widget& holder = kit::screen(scene, name, kit::Layer::Popup, 1);
    addDuskBackdrop(holder, 0.25F);
    return holder;
}

SplashPolicyPanel addPolicyPanel(Scene& scene) {
    Widget& holder = addGate(scene, "PolicyPanel");
    Widget& buttons = addNotice(
        holder, {"YOUR PRIVACY", "menus/emblem.svg", "WELCOME TO VARENTA CRICKET",
                 "This build sends nothing anywhere. Your progress, your choices and a short record of the ads you "
                 "were shown stay in your profile on this device. The only ads are the game's own."});
    // Braces evaluate from left to right, so ACCEPT is created first although it takes slot 1 of 2
    // and PRIVACY POLICY takes slot 0. The order written here is the order in which
    // SplashPolicyPanel receives its parts.
    return {holder, addNoticeButton(buttons, 1, 2, {.name = "AcceptPolicy", .text = "ACCEPT", .key = Key::Enter}),
            addNoticeButton(buttons, 0, 2,
                            {.name = "ReadPolicy", .text = "PRIVACY POLICY", .look = kit::ButtonLook::Secondary})};
}

DemoLoading& addLoader(Scene& scene) {
    Widget& page = kit::canvas(scene, "Splash", kit::Layer::Page);
    addDuskBackdrop(page);
    addGameTitle(page, {0, 90});
    Image& bar = kit::progressBar(page, centred({0, 64}, {560, 20}, anchor::kBottom));
    kit::label(page, centred({0, 102}, {560, 36}, anchor::kBottom), "LOADING", shadowed(display(30)));

    Widget& update = addGate(scene, "UpdateGamePanel");
    Widget& buttons = addNotice(update, {"UPDATE NEEDED", "menus/ball.svg", "TIME FOR THE NEW BALL",
                                         "A newer version of the game is out. Update to carry on playing."});
    // The plan aims at the build index after this scene's own, so a splash at index 0 leads to
    // scene 1. Reordering the scenes changes what follows the splash.
    return scene.add<DemoLoading>(
        "DemoLoading", LoadingPlan{bar, kLoadingSeconds, scene.buildIndex() + 1}, update,
        addNoticeButton(buttons, 0, 1, {.name = "UpdateGame", .text = "UPDATE", .key = Key::Enter}), kGameLink);
}

}  // namespace

void buildSplashScene(Scene& scene) {
    addAdManager(scene);
    // Function arguments have no fixed order of evaluation. Building the loader in a statement of
    // its own ensures that its page and update gate exist before the policy gate is added.
    DemoLoading& loader = addLoader(scene);
    scene.add<SplashManager>("SplashManager", loader, addPolicyPanel(scene));
}

}  // namespace cricket::content
