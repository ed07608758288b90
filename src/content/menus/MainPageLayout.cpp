#include <fmt/core.h>

#include "content/menus/Layouts.h"
#include "content/menus/MenuParts.h"
#include "content/services/Backdrop.h"
#include "engine/scene/Scene.h"
#include "frontend/shell/MainPage.h"

namespace cricket::content::menus {

using namespace theme;

namespace {

struct ModeTile {
    const char* name;
    const char* title;
    const char* blurb;
    const char* picture;
    Color left;
    Color right;
    Vec2 offset;
};

constexpr ModeTile kQuickPlay{"quickPlay", "QUICK PLAY", "3, 5 or 10 overs. Any two teams.",
                              "bats",      kAccentLight, kAccent.shaded(0.88F),
                              {-44, 112}};
constexpr ModeTile kLeague{"league",      "PREMIER LEAGUE", "Ten teams, nine rounds, one cup.", "cup", rgb(0x2F62D8),
                           rgb(0x14296B), {-70, -84}};

Button& addModeTile(Widget& area, const ModeTile& tile) {
    auto& button = area.add<Button>(pinned(anchor::kRight, tile.offset, {560, 172}), tile.name);
    kit::panel(button, {},
               {.fill = tile.left,
                .fillEnd = tile.right,
                .gradient = Axis::Horizontal,
                .cornerRadius = kCorner,
                .slant = kSlant * 0.6F,
                .borderWidth = 2,
                .border = kWhite.withAlpha(0.4F),
                .shadow = 20});
    kit::picture(button, centred({104, 0}, Vec2{176}, anchor::kLeft), art("rays"));
    kit::picture(button, centred({104, 2}, Vec2{148}, anchor::kLeft), art(tile.picture));
    kit::label(button, stretched(198, 32, 28, 66), tile.title, shadowed(display(72, kText, Align::Left)));
    kit::label(button, stretched(198, 106, 28, 34), tile.blurb, bold(19, kText, Align::Left));
    return button;
}

/// Counted from the left.
kit::FaceButton& addOffer(Widget& area, int place, const kit::ButtonSpec& spec) {
    constexpr Vec2 kSize{218, kButtonHeight};
    return kit::button(area, pinned(anchor::kBottomLeft, {kMargin + 4 + (kSize.x + kGap) * place, kMargin}, kSize),
                       spec);
}

Button& addVideoOffer(Widget& area, int place, std::string name, std::string text) {
    return addOffer(area, place, {std::move(name), std::move(text), kit::ButtonLook::Secondary, art("video")});
}

/// Counted from the right.
Button& addTool(Widget& area, int place, std::string name, std::string_view icon) {
    const Vec2 offset{-kMargin - (kButtonHeight + kGap) * place, kMargin};
    return kit::button(area, pinned(anchor::kBottomRight, offset, Vec2{kButtonHeight}),
                       {.name = std::move(name), .look = kit::ButtonLook::Glass, .icon = art(icon)});
}

}  // namespace

Widget& addMainPage(Scene& scene, std::vector<WalletLabels> wallets) {
    Widget& holder = kit::screen(scene, "mainPage", kit::Layer::Page);
    addEdgeShade(holder);
    Widget& area = kit::safeArea(scene, holder);
    addGameTitle(kit::group(area, pinned(anchor::kTopLeft, {kMargin, -kGap}, {360, 130})), {0, 0}, 0.5F);
    wallets.push_back(addWallet(area));
    kit::FaceButton& daily = addOffer(area, 3, {"dailyReward", "DAILY REWARD", kit::ButtonLook::Good, art("gift")});

    scene.add<MainPage>(
        "MainPage",
        MainPage::Widgets{
            .Holder = holder,
            .wallets = std::move(wallets),
            .quickPlayButton = addModeTile(area, kQuickPlay),
            .leagueButton = addModeTile(area, kLeague),
            .storeButton = addOffer(area, 0, {"openStore", "STORE", kit::ButtonLook::Gold, art("cart")}),
            .settingsButton = addTool(area, 3, "openSettings", "gear"),
            .ticketVideoButton =
                addVideoOffer(area, 1, "ticketVideo", fmt::format("+{} TICKETS", MainPage::kTicketsForVideo)),
            .coinVideoButton = addVideoOffer(area, 2, "coinVideo", fmt::format("+{} COINS", MainPage::kCoinsForVideo)),
            .dailyRewardButton = daily,
            .dailyRewardText = daily.label(),
            .rateButton = addTool(area, 2, "rateUs", "star"),
            .moreGamesButton = addTool(area, 1, "moreGames", "more"),
            .exitButton = addTool(area, 0, "exitGame", "power"),
        });
    return holder;
}

}  // namespace cricket::content::menus
