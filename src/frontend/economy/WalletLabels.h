#pragma once

namespace cricket {

class Label;

enum class Currency { Coins, Tickets };

/// The two balances, wherever a page shows them.
struct WalletLabels {
    Label& userCoins;
    Label& userTickets;

    void refresh() const;
};

/// As stored.
int balanceOf(Currency currency);

/// Brings every balance that the menus show up to date. In a match there are none.
void showBalances();

}  // namespace cricket
