#pragma once

#include <string_view>

namespace cricket {

/// Writes the wallet, the settings and the rosters from `GameController` to the preference store.
struct SavePlayerPrefs {
    SavePlayerPrefs() = delete;

    /// Changes the stored balance by `coinAmount` (negative to spend) and adds `earnedCoins` to the lifetime count.
    /// Overspending empties the wallet: whether the user can afford it is the caller's question. Nothing overflows.
    /// No lifetime count of `spentCoins` is kept.
    static void SaveUserCoins(int coinAmount, int spentCoins, int earnedCoins);
    /// As for coins, with both lifetime counts.
    static void SaveUserTickets(int TicketAmount, int spentTickets, int earnedTickets);

    // Write the balance in memory as it is.
    static void SaveUserCoins();
    static void SaveUserTickets();

    static void SetSettingsList();

    /// Despite its name, loads `sixMeterCount` from the store.
    static void SaveSixCount();
    static void SetSixesCount();

    static void SetTournamentStage(std::string_view stage);
    static void SetTournamentStatus(std::string_view status);

    /// Stores every team's roster under the current mode's key, to be loaded in place of the shipped one.
    static void SetTeamList();
    static void SetQuickPlayList();

    /// Forgets the league's, the world cup's and the super over's progress in memory. The store keeps it.
    static void ClearAllTournamentProgress();

    /// Empties the wallet and the six count, stored too, and clears the tournaments.
    static void OnSignOut();
};

/// Reads "Settings" into `GameController::settings`. With none stored, turns everything on and stores that. A damaged
/// text changes nothing. Telling the sound manager is left to the caller.
void loadSoundSettings();

}  // namespace cricket
