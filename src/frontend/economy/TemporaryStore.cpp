/*
 * Runs the small ticket offer that lies over the league page. While it is open it holds the back
 * key, so `ShowMe` and `HideMe` must pair `coverPage` with `uncoverPage`. Each way on from here,
 * except the video, closes the offer first.
 */
#include "frontend/economy/TemporaryStore.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "frontend/economy/Store.h"
#include "frontend/league/PremierLeague.h"
#include "frontend/rewards/FreeRewards.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/shell/Popups.h"

namespace cricket {

TemporaryStore::TemporaryStore(const Widgets& widgets) : widgets_(widgets) {
    // Hides the widget directly, since nothing has been covered yet that `HideMe` could uncover.
    widgets_.Holder.hide();
    widgets_.packButton.onClick = [this] { RecommendedPackButtonClicked(); };
    widgets_.videoButton.onClick = [] { FreeRewards::ShowMe(FreeRewards::kTickets); };
    widgets_.storeButton.onClick = [this] { GotoButton(); };
    widgets_.cancelButton.onClick = [this] { HideMe(); };
}

void TemporaryStore::ShowMe(std::size_t pack) {
    // Kept for the click, so the pack bought is the one whose tickets and price are on display.
    pack_ = pack;
    widgets_.RecommendedTicketText.setText(std::to_string(Store::TicketsPack.at(pack)));
    widgets_.RecommendedCoinText.setText(std::to_string(Store::CoinsPrice.at(pack)));
    NavigationBack::instance()->coverPage([this] { HideMe(); });
    widgets_.Holder.show();
}

void TemporaryStore::HideMe() {
    // Keeps a second call from uncovering the page twice.
    if (!widgets_.Holder.visible()) return;
    NavigationBack::instance()->uncoverPage();
    widgets_.Holder.hide();
}

std::size_t TemporaryStore::CalculateIndexValue(int ticketsNeeded) {
    static constexpr std::array TicketsPack{10, 75, 270, 1000};
    const auto pack = std::ranges::lower_bound(TicketsPack, ticketsNeeded - balanceOf(Currency::Tickets));
    return std::min(static_cast<std::size_t>(pack - TicketsPack.begin()), TicketsPack.size() - 1);
}

void TemporaryStore::RecommendedPackButtonClicked() {
    HideMe();
    Store::OpenConfirmationPopupTicket(pack_);
}

void TemporaryStore::GotoButton() {
    HideMe();
    // The offer is closed even when there is no connection, which leaves the user on the league
    // page.
    if (Popups::requireInternet()) PremierLeague::instance()->openStore();
}

}  // namespace cricket
