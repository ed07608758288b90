/*
 * Reads the balances from the preferences on every call and keeps no copy, so a wallet change
 * shows once `showBalances` has run.
 */
#include "frontend/economy/WalletLabels.h"

#include "data/state/UserState.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "frontend/economy/Store.h"
#include "frontend/shell/MainPage.h"

namespace cricket {

void WalletLabels::refresh() const {
    userCoins.setText(std::to_string(balanceOf(Currency::Coins)));
    userTickets.setText(std::to_string(balanceOf(Currency::Tickets)));
}

int balanceOf(Currency currency) {
    return preferences().getInt(currency == Currency::Coins ? Wallet::CoinsKey : Wallet::TicketsKey);
}

void showBalances() {
    // Either page may not exist, so each is checked separately before it is refreshed.
    if (MainPage* mainPage = MainPage::instance()) mainPage->ResetDetails();
    if (Store* store = Store::instance()) store->ResetDetails();
}

}  // namespace cricket
