#pragma once

#include <string>

namespace cricket {

/// A mirror of the stored balances. `SavePlayerPrefs` changes both together.
struct Wallet {
    static constexpr const char* CoinsKey = "userCoins";
    static constexpr const char* TicketsKey = "userTickets";
    static constexpr const char* XPKey = "userXP";
    static constexpr const char* kEarnedCoinsKey = "userEarnedCoins";
    static constexpr const char* kEarnedTicketsKey = "userEarnedTickets";
    static constexpr const char* kSpentTicketsKey = "userSpendTickets";
    static constexpr const char* kSixCountKey = "ArcadeSixes";

    int Coins = 0;
    int tickets = 0;
    int XPs = 0;

    // Lifetime counts.
    int earnedCoins = 0;
    int earnedTickets = 0;
    int spendTickets = 0;
    int sixMeterCount = 0;
};

/// Silent until the stored settings have been read.
struct SoundSettings {
    bool bgMusicVal = false;
    bool ambientVal = false;
    float menuBgVolume = 1;  ///< 0 to 1.
    float sfxVolume = 1;     ///< 0 to 1.

    bool operator==(const SoundSettings&) const = default;
};

struct TutorialProgress {
    bool battingTutorialCompleted = false;
    bool battingShotTutorialCompleted = false;
    bool bowlingTutorialCompleted = false;
};

/// Where the user is among the pages and popups.
struct MenuState {
    std::string pageName;      ///< The open page; "store" and "popup" mean something to the back key.
    std::string tempPageName;  ///< The page under the open popup.
    std::string CurrentMenu;
    std::string screenToDisplay = "landingPage";
    std::string PopupName;  ///< The popup to show next.
};

}  // namespace cricket
