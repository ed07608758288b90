#include "content/menus/MenuScenes.h"

#include "content/ground/Props.h"
#include "content/menus/Layouts.h"
#include "content/menus/MenuParts.h"
#include "content/players/Figure.h"
#include "engine/scene/Scene.h"
#include "frontend/results/TrophyCeremany.h"
#include "frontend/rewards/UnbiasedTime.h"
#include "frontend/shell/PreloaderHandler.h"
#include "frontend/shell/QualitySettingsManager.h"
#include "match/interface/sound/SoundManager.h"
#include "match/simulation/field/Field.h"

namespace cricket::content {

using namespace menus;
using namespace theme;

namespace {

/// Where the ceremony's first camera looks; he faces it.
constexpr Vec3 kCaptainsMark{-64.6F, 0, 4.6F};
constexpr float kCaptainsYaw = 305;

TrophyCeremany::Widgets addCaptainsCaption(Scene& scene) {
    Widget& holder = kit::screen(scene, "captainsCaption", kit::Layer::Page);
    Panel& band = kit::panel(kit::safeArea(scene, holder), pinned(anchor::kBottomLeft, {56, 56}, {400, 92}), kNavyBand);
    Panel& number = kit::panel(band, alongLeft(96), kAccentBand);
    kit::label(band, stretched(120, 10, kMargin, 58), "CAPTAIN", caption(kGold, Align::Left));
    return {holder, kit::label(band, stretched(118, 32, kMargin, 6), "", display(50, kText, Align::Left)),
            kit::label(number, {}, "", display(62))};
}

}  // namespace

void buildPreloader(Scene& scene) {
    Image& bar = addLoadingArt(scene, kit::canvas(scene, "Preloader", kit::Layer::Page));
    Widget& popup = kit::screen(scene, "welcome", kit::Layer::Popup, kDialogDim);
    const kit::Dialog dialog = kit::dialog(popup, {720, 360}, "WELCOME");
    kit::picture(dialog.body, pinned(anchor::kLeft, {0, 0}, Vec2{170}), art("bats"));
    kit::label(dialog.body, stretched(200, 0, 0, 0),
               "Warm up in Quick Play, then lead a team through the league.\n\nMatches earn coins, coins buy tickets, "
               "and tickets get you into league matches.",
               paragraph(22, Align::Left));
    Button& ok = kit::button(dialog.buttons, kit::inRow(0, 1, kDialogButtonSize),
                             {.name = "welcomeOk", .text = "OK", .key = Key::Enter});

    scene.add<QualitySettingsManager>("QualitySettingsManager");
    scene.add<PreloaderHandler>("PreloaderHandler", PreloaderHandler::Widgets{popup, ok, bar});
    // After the preloader has read the settings, or the opening fanfare would play with the music switched off.
    scene.add<SoundManager>("SoundManager");
}

void buildMainMenu(Scene& scene) {
    scene.add<UnbiasedTime>("UnbiasedTime");
    addOversPage(scene);
    addTeamPage(scene);
    addPlayingElevenPage(scene);
    addEntryFeePopup(scene);
    addTossPage(scene);
    const WalletLabels leagueWallet = addLeaguePage(scene);
    addPointsTablePage(scene);
    addPlayOffPage(scene);
    addStorePage(scene);
    addQuickStore(scene);
    addSevenDayCalendar(scene);
    addDailyReward(scene);
    addShell(scene);
    addBackdrop(scene, addMainPage(scene, {leagueWallet}));
}

void buildCeremony(Scene& scene) {
    std::unique_ptr<Person> captain = addFigure(scene, "Captain", Role::Captain);
    captain->object.setPosition(kCaptainsMark);
    captain->object.setYaw(kCaptainsYaw);
    SceneObject& fireworks = addFireworks(scene);
    scene.add<TrophyCeremany>("TrophyCeremany", std::move(captain), addCaptainsCaption(scene),
                              [&fireworks] { fireworks.setActive(true); });
}

}  // namespace cricket::content
