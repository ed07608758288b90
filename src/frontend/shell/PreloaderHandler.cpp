#include "frontend/shell/PreloaderHandler.h"

#include "data/GameController.h"
#include "data/save/AutoSave.h"
#include "data/storage/StoredKeys.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "frontend/shell/LoadPlayerPrefs.h"
#include "frontend/shell/LoadingPanel.h"

namespace cricket {
namespace {

constexpr int kStartingTickets = 5;
constexpr int kStartingCoins = 20;
constexpr float kPauseSeconds = 2;

constexpr std::string_view kCleanedUpKey = "LoftMeterAdded";
constexpr std::string_view kGreetedKey = "InstallationPopup";

/// Matches saved before there was a loft meter can't be resumed.
void deleteOldSaves() {
    if (preferences().hasKey(kCleanedUpKey)) return;
    PlayMode& mode = GameController::setup.PlayModeSelected;
    for (int number = 0; number <= static_cast<int>(PlayMode::Practice); ++number) {
        mode = static_cast<PlayMode>(number);
        AutoSave::DeleteFile();
    }
    mode = PlayMode::QuickPlay;
    preferences().setInt(kCleanedUpKey, 1);
}

int storedBalance(std::string_view key, int atFirst) {
    if (preferences().getInt(key, -1) < 0) {
        setAsideDamaged(key);
        preferences().setInt(key, atFirst);
    }
    return preferences().getInt(key);
}

void loadWallet() {
    Wallet& wallet = GameController::wallet;
    wallet.tickets = storedBalance(Wallet::TicketsKey, kStartingTickets);
    wallet.Coins = storedBalance(Wallet::CoinsKey, kStartingCoins);
    wallet.earnedCoins = storedBalance(Wallet::kEarnedCoinsKey, 0);
}

}  // namespace

PreloaderHandler::PreloaderHandler(const Widgets& widgets) : widgets_(widgets) {
    widgets_.InstallationPopup.hide();
    widgets_.okButton.onClick = [this] { LoadNextScene(); };
}

void PreloaderHandler::onStart() {
    deleteOldSaves();
    loadWallet();
    LoadPlayerPrefs::GetSettingsList();
    after(kPauseSeconds, [this] { PreloaderAction(); });
}

void PreloaderHandler::PreloaderAction() {
    if (preferences().hasKey(kGreetedKey)) return LoadNextScene();
    widgets_.InstallationPopup.show();
    preferences().setInt(kGreetedKey, 1);
}

void PreloaderHandler::LoadNextScene() {
    widgets_.InstallationPopup.hide();
    start(loadSceneBehind(widgets_.loadingFillbar, "MainMenu"));
}

}  // namespace cricket
