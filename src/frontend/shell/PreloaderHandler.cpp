#include "frontend/shell/PreloaderHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/save/AutoSave.h"
#include "data/storage/StoredKeys.h"
#include "data/text/Numbers.h"
#include "engine/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "frontend/shell/LoadPlayerPrefs.h"
#include "frontend/shell/LoadingPanel.h"

namespace cricket {
namespace {

constexpr int kStartingTickets = 5;
constexpr int kStartingCoins = 20;
constexpr float kPauseSeconds = 2;
constexpr std::string_view kMendedWalletNotice = "Your wallet was damaged and has been mended: {} coins, {} tickets.";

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

/// A stored number, or a text that still says one ("774.0", or more coins than an `int` holds).
std::optional<double> numberIn(const PreferenceValue& stored) {
    if (const int* number = std::get_if<int>(&stored)) return *number;
    return parseDouble(std::get<std::string>(stored));
}

struct Balance {
    int amount;
    /// It isn't what the store said: it was no number, or one beyond what a wallet can hold.
    bool changed = false;
};

/// Anything but a count stored as one is set aside as it stood, and the count it still says, held to the wallet's
/// range, stored in its place; where it says none the balance starts again at `atFirst`.
Balance storedBalance(std::string_view key, int atFirst) {
    const auto stored = preferences().all().find(key);
    if (stored == preferences().all().end()) {
        preferences().setInt(key, atFirst);
        return {atFirst};
    }
    if (const int* count = std::get_if<int>(&stored->second); count && *count >= 0) return {*count};
    const std::optional<double> number = numberIn(stored->second);
    const double whole = number ? std::floor(*number) : atFirst;
    const auto amount = static_cast<int>(std::clamp<double>(whole, 0, std::numeric_limits<int>::max()));
    setAsideDamaged(key);
    preferences().setInt(key, amount);
    return {amount, !number || amount != whole};
}

void loadWallet() {
    Wallet& wallet = GameController::wallet;
    const Balance tickets = storedBalance(Wallet::TicketsKey, kStartingTickets);
    const Balance coins = storedBalance(Wallet::CoinsKey, kStartingCoins);
    wallet.tickets = tickets.amount;
    wallet.Coins = coins.amount;
    wallet.earnedCoins = storedBalance(Wallet::kEarnedCoinsKey, 0).amount;
    if (tickets.changed || coins.changed) {
        device().showToast(fmt::format(kMendedWalletNotice, wallet.Coins, wallet.tickets), ToastLength::Long);
    }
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
