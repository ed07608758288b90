/*
 * Keeps the user's balances, sound settings, rosters and menu choices in the preference store in
 * step with the copies that GameController holds in memory. Balance changes start from the stored
 * number and end in both places, while writers such as SetSixesCount copy memory over the store as
 * it stands. The settings travel as one bar-separated text, which SetSettingsList writes and
 * parseSettings reads back for loadSoundSettings. Signing out zeroes memory first and then reuses
 * the same writers.
 */
#include "data/storage/SavePlayerPrefs.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/storage/StoredKeys.h"
#include "data/teams/TeamDocuments.h"
#include "data/text/Numbers.h"
#include "data/text/Text.h"
#include "engine/storage/Preferences.h"

namespace cricket {
namespace {

constexpr std::string_view kSettingsKey = "Settings";

/// The store is the truth; the copy in memory counts only while the key is absent.
void changeStoredCount(std::string_view key, int& count, int change) {
    // With 80 stored, 50 in memory and a change of 20, both end at 100.
    count = addToCount(preferences().getInt(key, count), change);
    preferences().setInt(key, count);
}

std::optional<SoundSettings> parseSettings(std::string_view text) {
    const std::vector<std::string> pieces = split(text, '|');
    // SetSettingsList ends its text with a bar, so a fifth, empty piece is no error.
    if (pieces.size() < 4) return std::nullopt;
    const std::optional<int> music = parseInt(pieces[0]);
    const std::optional<int> ambience = parseInt(pieces[1]);
    const std::optional<float> musicVolume = parseFloat(pieces[2]);
    const std::optional<float> effectsVolume = parseFloat(pieces[3]);
    if (!music || !ambience || !musicVolume || !effectsVolume) return std::nullopt;
    // Only 1 turns a sound on, and a stored volume of 1.7 comes back as 1.
    return SoundSettings{.bgMusicVal = *music == 1,
                         .ambientVal = *ambience == 1,
                         .menuBgVolume = std::clamp(*musicVolume, 0.0f, 1.0f),
                         .sfxVolume = std::clamp(*effectsVolume, 0.0f, 1.0f)};
}

}  // namespace

void SavePlayerPrefs::SaveUserCoins(int coinAmount, int /*spentCoins*/, int earnedCoins) {
    Wallet& wallet = GameController::wallet;
    changeStoredCount(Wallet::CoinsKey, wallet.Coins, coinAmount);
    changeStoredCount(Wallet::kEarnedCoinsKey, wallet.earnedCoins, earnedCoins);
}

void SavePlayerPrefs::SaveUserTickets(int TicketAmount, int spentTickets, int earnedTickets) {
    Wallet& wallet = GameController::wallet;
    changeStoredCount(Wallet::TicketsKey, wallet.tickets, TicketAmount);
    changeStoredCount(Wallet::kEarnedTicketsKey, wallet.earnedTickets, earnedTickets);
    changeStoredCount(Wallet::kSpentTicketsKey, wallet.spendTickets, spentTickets);
}

void SavePlayerPrefs::SaveUserCoins() {
    // No stored value is read first, so memory must already hold the right balance or the stored
    // one is lost.
    preferences().setInt(Wallet::CoinsKey, GameController::wallet.Coins);
}

void SavePlayerPrefs::SaveUserTickets() {
    preferences().setInt(Wallet::TicketsKey, GameController::wallet.tickets);
}

void SavePlayerPrefs::SetSettingsList() {
    const SoundSettings& settings = GameController::settings;
    preferences().setString(kSettingsKey,
                            fmt::format("{:d}|{:d}|{}|{}|", settings.bgMusicVal, settings.ambientVal,
                                        decimalText(settings.menuBgVolume), decimalText(settings.sfxVolume)));
}

void SavePlayerPrefs::SaveSixCount() {
    // An absent key gives 0 here, whatever memory held.
    GameController::wallet.sixMeterCount = preferences().getInt(Wallet::kSixCountKey, 0);
}

void SavePlayerPrefs::SetSixesCount() {
    preferences().setInt(Wallet::kSixCountKey, GameController::wallet.sixMeterCount);
}

void SavePlayerPrefs::SetTournamentStage(std::string_view stage) {
    preferences().setString("tour", stage);
}

void SavePlayerPrefs::SetTournamentStatus(std::string_view status) {
    preferences().setString("tstatus", status);
}

void SavePlayerPrefs::SetTeamList() {
    preferences().setString(rosterKey(GameController::mode()), writeRoster(GameController::TeamList));
}

void SavePlayerPrefs::SetQuickPlayList() {
    const MatchSetup& setup = GameController::setup;
    // The defaults of MatchSetup give 0|1|0.
    preferences().setString("QuickPlayTeams", fmt::format("{}|{}|{}", setup.myTeamIndex, setup.opponentTeamIndex,
                                                          setup.oversSelectedIndex));
}

void SavePlayerPrefs::ClearAllTournamentProgress() {
    GameController::league = {};
    GameController::worldCup = {};
    // Reset one by one, because the two CT fields hold the chase's progress, which survives.
    GameController::levels.LevelId = 0;
    GameController::levels.CurrentLevelCompleted = 0;
}

void SavePlayerPrefs::OnSignOut() {
    Wallet& wallet = GameController::wallet;
    // The zeros must come before the calls below, which copy memory to the store. The earned and
    // spent counts stay.
    wallet.Coins = wallet.tickets = wallet.XPs = wallet.sixMeterCount = 0;
    SaveUserCoins();
    SaveUserTickets();
    preferences().setInt(Wallet::XPKey, wallet.XPs);
    ClearAllTournamentProgress();
    // The sound choices outlive the sign-out: this stores them as they stand.
    SetSettingsList();
    SetSixesCount();
}

void loadSoundSettings() {
    if (!preferences().hasKey(kSettingsKey)) {
        // The volumes keep their default of 1.
        GameController::settings = {.bgMusicVal = true, .ambientVal = true};
        SavePlayerPrefs::SetSettingsList();
    } else if (const std::optional<SoundSettings> stored = parseSettings(preferences().getString(kSettingsKey))) {
        GameController::settings = *stored;
    }
}

}  // namespace cricket
