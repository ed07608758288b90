/*
 * Runs the store page, where coins buy ticket packs and videos earn either currency. A pack button
 * leads to `OpenConfirmationPopupTicket`, which checks the connection and the coin balance before
 * the wallet is touched. Each exchange ends in `showBalances`, so the labels follow what was
 * stored. The page remembers no caller itself: the way back is handed to `NavigationBack` on
 * opening and fetched from there on closing.
 */
#include "frontend/economy/Store.h"

#include <utility>

#include "data/GameController.h"
#include "data/storage/SavePlayerPrefs.h"
#include "engine/core/Log.h"
#include "frontend/rewards/FreeRewards.h"
#include "frontend/shell/MainPage.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/shell/PageNames.h"
#include "frontend/shell/Popups.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {
namespace {

// Both `at` calls come before the first write, so a pack out of range throws with the wallet
// unchanged. Pack 1 takes 1500 coins and gives 70 tickets. The balance must have been checked
// already.
void BuyTicketsThruCoins(std::size_t pack) {
    const int price = Store::CoinsPrice.at(pack);
    const int tickets = Store::TicketsPack.at(pack);
    SavePlayerPrefs::SaveUserCoins(-price, price, 0);
    SavePlayerPrefs::SaveUserTickets(tickets, 0, tickets);
    showBalances();
}

/// The store notes each video it pays for, whichever it pays in; the other offers of the same reward don't.
void videoForFree(FreeRewards::Reward reward) {
    FreeRewards::ShowMe(reward, [] { logInfo("Free Coins Rewarde"); });
}

void show(const Store::Tab& tab, bool open) {
    tab.toggle.select(open);
    tab.content.setVisible(open);
}

}  // namespace

Store::Store(Widgets widgets) : widgets_(std::move(widgets)) {
    HideMe();
    widgets_.backButton.onClick = [this] { BackButtonClicked(); };
    widgets_.coins.toggle.button.onClick = [this] { openTab(Currency::Coins); };
    widgets_.tickets.toggle.button.onClick = [this] { openTab(Currency::Tickets); };
    widgets_.coins.videoButton.onClick = [] { videoForFree(FreeRewards::kCoins); };
    widgets_.tickets.videoButton.onClick = [] { videoForFree(FreeRewards::kTickets); };
    for (std::size_t pack = 0; pack < widgets_.ticketPackButtons.size(); ++pack) {
        // The index is captured by value because the loop variable is gone by the time the button
        // is clicked.
        widgets_.ticketPackButtons[pack]->onClick = [pack] { OpenConfirmationPopupTicket(pack); };
    }
}

void Store::ShowMe(Action returnToPage) {
    Popups::instance()->HideMe();
    NavigationBack::enterPage(page::kStore, std::move(returnToPage));
    showBalances();
    // Without a connection `openTab` returns early, so the page still opens but its tabs stay as
    // they last were.
    openTab(Currency::Coins);
    widgets_.Holder.show();
}

void Store::HideMe() {
    widgets_.Holder.hide();
}

void Store::BackButtonClicked() {
    TarvikAdManager::Instance()->ShowInterstitial();
    HideMe();
    GameController::menu.pageName.clear();
    // Copied before it is called, because the page being returned to may register its own back
    // action while this one is still running, as the league page does in its `ShowMe`.
    const DeviceBack returnToPage = NavigationBack::instance()->deviceBack;
    if (returnToPage) returnToPage();
}

void Store::openTab(Currency tab) {
    if (!Popups::requireInternet()) return;
    show(widgets_.coins, tab == Currency::Coins);
    show(widgets_.tickets, tab == Currency::Tickets);
}

void Store::OpenConfirmationPopupTicket(std::size_t pack) {
    if (!Popups::requireInternet()) return;
    if (balanceOf(Currency::Coins) >= CoinsPrice.at(pack)) {
        BuyTicketsThruCoins(pack);
    } else {
        MainPage::instance()->showShortage(Currency::Coins);
    }
}

void Store::BuyCoins(std::size_t pack) {
    const int coins = CoinsPrice_Coins.at(pack);
    SavePlayerPrefs::SaveUserCoins(coins, 0, coins);
    showBalances();
}

}  // namespace cricket
