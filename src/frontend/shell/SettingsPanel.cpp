/*
 * Shows and edits the shared sound settings and the device's quality level. The controls write
 * straight to that shared state, and setSettingsPage() redraws the switches and sliders from it,
 * so the panel keeps no copy. showMe() records which menu was open, and hideMe() stores the
 * settings and uses that record to choose where to return.
 */
#include "frontend/shell/SettingsPanel.h"

#include <utility>

#include "data/GameController.h"
#include "data/storage/SavePlayerPrefs.h"
#include "engine/Device.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "frontend/shell/LoadPlayerPrefs.h"
#include "frontend/shell/MainPage.h"
#include "frontend/shell/NavigationBack.h"
#include "match/interface/pause/PauseGameScreen.h"
#include "match/interface/sound/SoundManager.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {
namespace {

void setBGMVolume(float value) {
    GameController::settings.menuBgVolume = value;
    // Without a sound controller the new volume is still kept in the settings.
    if (GameController::sndController) GameController::sndController->updateBGMVolume();
}

void setSFXVolume(float value) {
    GameController::settings.sfxVolume = value;
    if (GameController::sndController) GameController::sndController->updateSFXVolume();
}

}  // namespace

SettingsPanel::SettingsPanel(Widgets widgets) : widgets_(std::move(widgets)) {
    widgets_.Holder.hide();
    widgets_.backButton.onClick = [this] { hideMe(); };
    widgets_.musicSwitch.button.onClick = [this] { soundClicked(Sound::Music); };
    widgets_.ambienceSwitch.button.onClick = [this] { soundClicked(Sound::Ambience); };
    widgets_.BGMSlider.onChanged = setBGMVolume;
    widgets_.SFXSlider.onChanged = setSFXVolume;
    for (const QualityChoice& choice : widgets_.qualities) {
        // The level is copied into each handler, so a button keeps its own after the loop has
        // moved on.
        choice.toggle.button.onClick = [this, level = choice.level] { ChangeQualitySettings(level); };
    }
}

void SettingsPanel::onStart() {
    LoadPlayerPrefs::GetSettingsList();
    widgets_.versionText.setText(device().info().appVersion);
}

void SettingsPanel::showMe() {
    MainPage* mainPage = MainPage::instance();
    // The presence of a main page tells the menus from a match, here and again in hideMe().
    NavigationBack::enterPage(mainPage ? "settings" : "settingsGround", [this] { hideMe(); });
    // Remembered because, with no main page, hideMe() brings back the pause menu only if it was
    // the one open.
    previousPage_ = std::exchange(GameController::menu.CurrentMenu, "settings");
    if (mainPage) mainPage->Hideme();
    setSettingsPage();
    widgets_.Holder.show();
}

void SettingsPanel::hideMe() {
    TarvikAdManager::Instance()->ShowInterstitial();
    SavePlayerPrefs::SetSettingsList();
    widgets_.Holder.hide();
    if (MainPage* mainPage = MainPage::instance()) {
        mainPage->ShowMe();
    } else if (previousPage_ == "pauseScreen") {
        PauseGameScreen::instance()->Hide(false);
    }
}

void SettingsPanel::soundClicked(Sound sound) {
    // A reference, so the flip changes the shared setting itself. It comes before the calls to the
    // sound manager, which are given no value.
    bool& on = sound == Sound::Music ? GameController::settings.bgMusicVal : GameController::settings.ambientVal;
    on = !on;
    if (SoundManager* manager = GameController::sndController) {
        manager->bgMusicToggle();
        manager->ambientToggle();
    }
    setSettingsPage();
}

void SettingsPanel::ChangeQualitySettings(int level) {
    device().qualityLevel = level;
    setSettingsPage();
}

void SettingsPanel::setSettingsPage() {
    const SoundSettings& settings = GameController::settings;
    widgets_.musicSwitch.select(settings.bgMusicVal);
    widgets_.ambienceSwitch.select(settings.ambientVal);
    widgets_.BGMSlider.setValue(settings.menuBgVolume);
    widgets_.SFXSlider.setValue(settings.sfxVolume);
    // Matches by level and not by position, so no choice is lit when the device runs at a level
    // that none of them offers.
    for (const QualityChoice& choice : widgets_.qualities) choice.toggle.select(choice.level == device().qualityLevel);
}

}  // namespace cricket
