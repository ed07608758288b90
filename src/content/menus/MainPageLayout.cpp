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
    Key key;
    const char* title;
    const char* blurb;
    const char* picture;
    Color left;
    Color right;
    Vec2 offset;
};

constexpr ModeTile kQuickPlay{"quickPlay", Key::Q,       "QUICK PLAY",          "3, 5 or 10 overs. Any two teams.",
                              "bats",      kAccentLight, kAccent.shaded(0.88F), {-44, 112}};
constexpr ModeTile kLeague{"league", Key::L,        "PREMIER LEAGUE", "Ten teams, nine rounds, one cup.",
                           "cup",    rgb(0x2F62D8), rgb(0x14296B),    {-70, -84}};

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
    button.shortcut = tile.key;
    kit::keyCap(button, {-40, 0}, tile.key, anchor::kBottomRight);
    return button;
}

/// Counted from the left.
kit::FaceButton& addOffer(Widget& area, int place, const kit::ButtonSpec& spec) {
    constexpr Vec2 kSize{218, kButtonHeight};
    return kit::button(area, pinned(anchor::kBottomLeft, {kMargin + 4 + (kSize.x + kGap) * place, kMargin}, kSize),
                       spec);
}

Button& addVideoOffer(Widget& area, int place, std::string name, std::string text, Key key) {
    return addOffer(area, place, {std::move(name), std::move(text), kit::ButtonLook::Secondary, art("video"), key});
}

constexpr int kOffers = 4;
constexpr int kTools = 4;

/// Counted from the right.
Button& addTool(Widget& area, int place, std::string name, std::string_view icon, Key key) {
    const Vec2 offset{-kMargin - (kButtonHeight + kGap) * place, kMargin};
    return kit::button(area, pinned(anchor::kBottomRight, offset, Vec2{kButtonHeight}),
                       {.name = std::move(name), .look = kit::ButtonLook::Glass, .icon = art(icon), .key = key});
}

/// On a squarer screen the offers take the whole bottom row, and the tools stand on a shelf above its right end,
/// clear of the mode tiles.
class ToolShelf : public Component {
public:
    ToolShelf(Widget& area, std::vector<Button*> tools) : area_(area), tools_(std::move(tools)) { update(); }

private:
    void update() override {
        constexpr float kOffersWidth = kOffers * (218 + kGap) + 4;
        constexpr float kToolsWidth = kTools * (kButtonHeight + kGap);
        const bool roomInOneRow = area_.size().x >= 2 * kMargin + kOffersWidth + kToolsWidth;
        for (Button* tool : tools_) tool->setY(roomInOneRow ? kMargin : kMargin + kButtonHeight + kGap);
    }

    Widget& area_;
    std::vector<Button*> tools_;
};

}  // namespace

Widget& addMainPage(Scene& scene, std::vector<WalletLabels> wallets) {
    Widget& holder = kit::screen(scene, "mainPage", kit::Layer::Page);
    addEdgeShade(holder);
    Widget& area = kit::safeArea(scene, holder);
    Widget& title = kit::group(area, pinned(anchor::kTopLeft, {kMargin, -kGap}, {360, 130}));
    addGameTitle(title, {0, 0}, 0.5F);
    // Smaller on a squarer screen, clear of the banner ad in the middle of the top.
    constexpr float kWidthForWholeTitle = 1200;
    scene.add<kit::ScaleToFit>("TitleFit", title, kWidthForWholeTitle);
    wallets.push_back(addWallet(area));
    kit::FaceButton& daily =
        addOffer(area, 3, {"dailyReward", "DAILY REWARD", kit::ButtonLook::Good, art("gift"), Key::D});
    Button& settings = addTool(area, 3, "openSettings", "gear", Key::O);
    Button& rate = addTool(area, 2, "rateUs", "star", Key::R);
    Button& moreGames = addTool(area, 1, "moreGames", "more", Key::M);
    // Not Escape: letting go of it would close at once the question that this asks.
    Button& exit = addTool(area, 0, "exitGame", "power", Key::X);
    scene.add<ToolShelf>("ToolShelf", area, std::vector<Button*>{&settings, &rate, &moreGames, &exit});

    scene.add<MainPage>(
        "MainPage",
        MainPage::Widgets{
            .Holder = holder,
            .wallets = std::move(wallets),
            .quickPlayButton = addModeTile(area, kQuickPlay),
            .leagueButton = addModeTile(area, kLeague),
            .storeButton = addOffer(area, 0, {"openStore", "STORE", kit::ButtonLook::Gold, art("cart"), Key::S}),
            .settingsButton = settings,
            .ticketVideoButton =
                addVideoOffer(area, 1, "ticketVideo", fmt::format("+{} TICKETS", MainPage::kTicketsForVideo), Key::T),
            .coinVideoButton =
                addVideoOffer(area, 2, "coinVideo", fmt::format("+{} COINS", MainPage::kCoinsForVideo), Key::C),
            .dailyRewardButton = daily,
            .dailyRewardText = daily.label(),
            .rateButton = rate,
            .moreGamesButton = moreGames,
            .exitButton = exit,
        });
    return holder;
}

}  // namespace cricket::content::menus
