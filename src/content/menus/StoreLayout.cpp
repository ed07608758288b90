/*
 * Lays out the full store page and the small store that opens as a dialog. Both share the offer
 * card made by fillOffer and the free offer made by addFreeOffer, so a reward looks the same in
 * either. The full page has two tabs, each with a shelf that holds a free offer on the left and
 * the packs beside it. Store and TemporaryStore receive the finished buttons and labels and do the
 * selling.
 */
#include <fmt/core.h>

#include "content/menus/Layouts.h"
#include "content/menus/MenuParts.h"
#include "engine/scene/Scene.h"
#include "frontend/economy/Store.h"
#include "frontend/economy/TemporaryStore.h"
#include "frontend/rewards/FreeRewards.h"

namespace cricket::content::menus {

using namespace theme;

namespace {

constexpr float kShelfHeight = 400;
constexpr float kFreeCardWidth = 180;
// The second number is the gap below the button, the third the inset at its sides.
constexpr Placement kOfferButton = alongBottom(kButtonHeight, 18, 18);
/// Five packs share a squarer screen, so their prices take nearly the card's width.
constexpr Placement kPackButton = alongBottom(kButtonHeight, 18, 6);
constexpr float kPackGap = 8;

/// The bigger the pack, the bigger its heap.
std::string heapOf(Currency currency, std::size_t pack) {
    // Two packs share each size: 0 and 1 are small, 2 and 3 medium, 4 and 5 large, so ticket pack
    // 3 gives "tickets-medium". The index must stay below 6, or it reads past the end of kSizes.
    constexpr const char* kSizes[] = {"small", "medium", "large"};
    return art(fmt::format("{}-{}", currency == Currency::Coins ? "coins" : "tickets", kSizes[pack / 2]));
}

/// A picture, a number and its unit, above room for a button. Returns the number.
Label& fillOffer(Widget& card, const std::string& picture, Currency currency, std::string amount) {
    // A currency other than Coins is drawn as tickets.
    const bool coins = currency == Currency::Coins;
    // The bottom 88 of the card stays free for the button, which the caller adds to the card
    // itself and not to this group.
    Widget& goods = kit::group(card, stretched(0, 0, 0, 88));
    addShowpiece(goods, centred({0, 52}, {150, 116}), picture, (coins ? kGold : kInfo).withAlpha(0.7F));
    kit::label(goods, centred({0, -94}, {160, 24}), coins ? "COINS" : "TICKETS", caption(kTextSoft));
    return kit::label(goods, centred({0, -50}, {160, 64}), std::move(amount), display(64, coins ? kGold : kText));
}

// The amount on the card comes from the reward passed in, so changing the FreeRewards constant
// changes the text too. Nothing is granted here: the caller gets the button to wire up.
Button& addFreeOffer(Widget& parent, Placement placement, std::string name, FreeRewards::Reward reward) {
    Panel& card = kit::panel(parent, placement, tinted(kGood.shaded(0.5F)));
    fillOffer(card, iconOf(reward.currency), reward.currency, fmt::format("+{}", reward.amount));
    return kit::button(card, kOfferButton, {std::move(name), "FREE", kit::ButtonLook::Good, art("video")});
}

Store::Tab addTab(const Page& page, int index, const std::string& name, const std::string& word,
                  FreeRewards::Reward reward) {
    // Each call makes its own group over the same strip, and the index sets the toggles side by
    // side. The two shelves also lie in the same place, so they are meant to be shown one at a
    // time.
    Widget& tabs = kit::group(page.body, alongTop(kButtonHeight, 20));
    Widget& shelf = kit::group(page.body, alongBottom(kShelfHeight));
    // The name is a prefix: "coins" gives the widgets "coinsTab" and "coinsForVideo".
    return {addChoice(tabs, kit::inRow(index, 2, kDialogButtonSize, kGap), name + "Tab", word), shelf,
            addFreeOffer(shelf, alongLeft(kFreeCardWidth), name + "ForVideo", reward)};
}

Widget& besideFreeOffer(Widget& shelf) {
    return kit::group(shelf, stretched(kFreeCardWidth + 2 * kGap, 0, 0, 0));
}

std::vector<Button*> addTicketPacks(Widget& beside) {
    std::vector<Button*> buttons;
    // The cells' half gaps at either end lie outside, so that the outer cards meet the shelf's edges.
    Widget& shelf = kit::group(beside, stretched(-kPackGap / 2));
    // TicketsPack and CoinsPrice are read with the same index, so CoinsPrice needs at least as
    // many entries. The button at position n of the result sells pack n.
    for (std::size_t pack = 0; pack < Store::TicketsPack.size(); ++pack) {
        const Placement place =
            kit::acrossRow(static_cast<int>(pack), static_cast<int>(Store::TicketsPack.size()), kShelfHeight, kPackGap);
        Panel& card = kit::panel(shelf, place, tinted(kNavyLight));
        fillOffer(card, heapOf(Currency::Tickets, pack), Currency::Tickets, std::to_string(Store::TicketsPack[pack]));
        buttons.push_back(&kit::button(card, kPackButton,
                                       {fmt::format("ticketPack{}", pack), std::to_string(Store::CoinsPrice[pack]),
                                        kit::ButtonLook::Secondary, iconOf(Currency::Coins)}));
    }
    return buttons;
}

// The tiles carry no buttons, so nothing from here is returned or passed to Store.
void addCoinPacks(Widget& shelf) {
    constexpr std::size_t kPerRow = 3;
    Panel& board = kit::panel(shelf, {});
    kit::label(board, alongBottom(56, 6), "Coin packs are not on sale in this build. Win matches to earn coins.",
               text());
    Widget& tiles = kit::group(board, stretched(kGap, 0, kGap, 0));
    for (std::size_t pack = 0; pack < Store::CoinsPrice_Coins.size(); ++pack) {
        // Columns repeat after three: pack 4 lands in column 1 of the lower row. The rows are 164
        // apart, which leaves 12 between tiles 152 high. There are just two heights, so a seventh
        // pack would cover the fourth.
        Placement place = kit::acrossRow(static_cast<int>(pack % kPerRow), kPerRow, 152);
        place.position.y = pack < kPerRow ? 104 : -60;
        Panel& tile = kit::panel(tiles, place, kWell);
        kit::picture(tile, alongLeft(136, 8), heapOf(Currency::Coins, pack));
        kit::label(tile, stretched(154, 34, 8, 64), std::to_string(Store::CoinsPrice_Coins[pack]),
                   display(50, kTextSoft, Align::Left));
        kit::label(tile, stretched(154, 88, 8, 38), "NOT ON SALE", caption(kTextMuted, Align::Left));
    }
}

}  // namespace

void addStorePage(Scene& scene) {
    const Page page = addPage(scene, "store", "STORE");
    // The tabs come first because the packs are placed inside their shelves.
    const Store::Tab coins = addTab(page, 0, "coins", "COINS", FreeRewards::kCoins);
    const Store::Tab tickets = addTab(page, 1, "tickets", "TICKETS", FreeRewards::kTickets);
    addCoinPacks(besideFreeOffer(coins.content));
    scene.add<Store>("Store", Store::Widgets{page.holder, page.back, addWallet(page.area), coins, tickets,
                                             addTicketPacks(besideFreeOffer(tickets.content))});
}

void addQuickStore(Scene& scene) {
    constexpr Vec2 kCardSize{250, 330};
    Widget& holder = kit::screen(scene, "quickStore", kit::Layer::Overlay, kDialogDim);
    const kit::Dialog dialog = kit::dialog(holder, {640, 510}, "GET TICKETS");
    Panel& pack = kit::panel(dialog.body, kit::inRow(0, 2, kCardSize), tinted(kNavyLight));
    // Left empty, as the price below starts at "0": TemporaryStore gets both labels, so the offer
    // can be set when the dialog opens. The heap is fixed to the smallest picture.
    Label& tickets = fillOffer(pack, heapOf(Currency::Tickets, 0), Currency::Tickets, "");
    kit::FaceButton& buy =
        kit::button(pack, kOfferButton, {"quickPack", "0", kit::ButtonLook::Primary, iconOf(Currency::Coins)});
    Button& video = addFreeOffer(dialog.body, kit::inRow(1, 2, kCardSize), "quickVideo", FreeRewards::kTickets);
    const auto [cancel, store] = addAnswers(dialog, {"quickCancel", "CANCEL", kit::ButtonLook::Secondary},
                                            {"quickGoToStore", "STORE", kit::ButtonLook::Gold, art("cart")});
    // Widgets takes store before cancel, the reverse of the order in which addAnswers returns
    // them.
    scene.add<TemporaryStore>("TemporaryStore",
                              TemporaryStore::Widgets{holder, tickets, buy.label(), buy, video, store, cancel});
}

}  // namespace cricket::content::menus
