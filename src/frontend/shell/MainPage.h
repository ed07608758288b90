#pragma once

#include <vector>

#include "data/GenericSingleton.h"
#include "frontend/economy/WalletLabels.h"

namespace cricket {

class Button;
class Widget;

/// The landing page of the menus, and the door to everything else in them.
class MainPage : public GenericSingleton<MainPage> {
public:
    static constexpr int kTicketsForVideo = 5;
    static constexpr int kCoinsForVideo = 30;

    struct Widgets {
        Widget& Holder;
        /// Its own, and those of the pages that show the balances too.
        std::vector<WalletLabels> wallets;
        Button& quickPlayButton;
        Button& leagueButton;
        Button& storeButton;
        Button& settingsButton;
        Button& ticketVideoButton;
        Button& coinVideoButton;
        Button& dailyRewardButton;
        Label& dailyRewardText;
        Button& rateButton;
        Button& moreGamesButton;
        Button& exitButton;
    };

    explicit MainPage(Widgets widgets);

    void ShowMe();
    void Hideme();
    void ResetDetails();

    void QuickPlay();
    void OpenPremierLeague();
    void OpenStore();
    static void GameExit();

    /// Offers the store to a user who is short of `currency`.
    void showShortage(Currency currency);
    /// On the tab of whatever the user was last short of.
    void GoToStorePage();

    /// Opens the page that `screenToDisplay` names. False when it names none that the menus have.
    bool DirectLink();

private:
    void onStart() override;
    void showDailyRewardState();

    Widgets widgets_;
    Currency insuffStatus_ = Currency::Coins;
};

}  // namespace cricket
