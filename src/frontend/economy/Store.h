#pragma once

#include <array>
#include <vector>

#include "data/GenericSingleton.h"
#include "frontend/economy/WalletLabels.h"
#include "frontend/shell/Toggle.h"

namespace cricket {

/// Exchanges coins for tickets, and gives a little of either for a video.
class Store : public GenericSingleton<Store> {
public:
    static constexpr std::array TicketsPack{10, 70, 250, 750, 1750};
    /// Of each ticket pack.
    static constexpr std::array CoinsPrice{250, 1500, 5000, 12500, 25000};
    /// The coin packs, which would cost real money. This build doesn't sell them.
    static constexpr std::array CoinsPrice_Coins{2000, 5000, 15000, 40000, 120000, 500000};

    struct Tab {
        Toggle toggle;
        Widget& content;
        Button& videoButton;
    };

    struct Widgets {
        Widget& Holder;
        Button& backButton;
        WalletLabels wallet;
        Tab coins;
        Tab tickets;
        std::vector<Button*> ticketPackButtons;
    };

    explicit Store(Widgets widgets);

    /// On the coins tab. `returnToPage` shows the page that it was opened from again.
    void ShowMe(Action returnToPage);
    void HideMe();
    bool isOpen() const { return widgets_.Holder.visible(); }
    void BackButtonClicked();
    void ResetDetails() const { widgets_.wallet.refresh(); }
    void openTab(Currency tab);

    /// Buys the pack at once if the user can afford it.
    static void OpenConfirmationPopupTicket(std::size_t pack);
    /// Credits a coin pack that has been paid for.
    static void BuyCoins(std::size_t pack);
    /// The saving that `amount` per cent extra comes to, in per cent.
    static constexpr int GetDiscountedPercentage(int amount) { return 100 - 100 * 100 / (amount + 100); }

private:
    Widgets widgets_;
};

}  // namespace cricket
