/*
 * Lays out the game's own ads: a banner, a rectangle and a full screen with a poster, each on its
 * own service layer. The helpers build the fixed artwork and return the cards, and addHouseAds
 * gathers these with the changing parts of the full screen and hands them to the HouseAds
 * component. The cover for an opening ad is built separately and returned to the caller, who
 * passes it on.
 */
#include "content/services/Backdrop.h"
#include "content/services/HouseLayouts.h"
#include "content/services/ServiceLayers.h"
#include "services/house/HouseAds.h"

namespace cricket::content {

using namespace theme;

namespace {

constexpr Vec2 kBannerSize{440, 52};
/// On a squarer screen the banner narrows to leave the header's ends free, down to the common phone banner.
constexpr float kBannerClearOfEnds = 314;
constexpr Vec2 kRectangleSize{300, 250};

void addHouseMark(Widget& parent, Vec2 corner, Vec2 offset, float height) {
    kit::badge(parent, pinned(corner, offset, {height * 3.9F, height}), "HOUSE AD", kTextSoft);
}

// The whole card is one button, so a tap anywhere on it counts. It starts hidden, and whoever
// receives the reference has to show it.
Button& addCard(Widget& parent, std::string name, Vec2 size) {
    auto& card = parent.add<Button>(centred({0, 0}, size), std::move(name));
    card.hide();
    PanelStyle style = kCard;
    style.cornerRadius = 10;
    style.shadow = 8;
    kit::panel(card, {}, style);
    return card;
}

Button& addBanner(SceneObject& owner) {
    Button& card =
        addCard(kit::group(serviceCanvas(owner, ServiceLayer::Banner), stretched(6)), "HouseBanner", kBannerSize);
    // The card is built at its full 440, and this component narrows it, which is why the lines of
    // text below are anchored to both ends.
    owner.add<kit::WidthCap>(card, kBannerClearOfEnds);
    kit::picture(card, pinned(anchor::kLeft, {10, 0}, {40, 40}), "menus/cup.svg");
    // Between the cup and the house mark, however wide the banner is.
    const auto line = [](float y, float height) {
        // The cup ends at 50 and the mark takes the last 97.8, so these insets leave about 10
        // clear on either side of the text.
        constexpr float kLeft = 60;
        constexpr float kRight = 110;
        // With anchors on both ends, the size is added to the card's width: at 440 a line is 270
        // wide. The shift of -25 makes up for the unequal insets, so it runs from 60 to 330.
        return Placement{.anchorMin = anchor::kLeft,
                         .anchorMax = anchor::kRight,
                         .position = {(kLeft - kRight) / 2, y},
                         .size = {-kLeft - kRight, height}};
    };
    kit::label(card, line(9, 26), "THE PREMIER LEAGUE", display(25, kGold, Align::Left));
    kit::label(card, line(-12, 18), "Ten teams. One cup. Make it yours.", text(14, kTextSoft, Align::Left));
    addHouseMark(card, anchor::kRight, {-12, 0}, 22);
    return card;
}

Button& addRectangle(SceneObject& owner) {
    Widget& area = kit::group(serviceCanvas(owner, ServiceLayer::Rectangle), stretched(kMargin));
    Button& card = addCard(area, "HouseRectangle", kRectangleSize);
    kit::picture(card, centred({0, 34}, {180, 180}), "menus/rays.svg", kGold.withAlpha(0.6F));
    kit::picture(card, centred({0, 34}, {116, 116}), "menus/gift.svg");
    kit::label(card, alongBottom(40, 46, kGap), "A GIFT EVERY DAY", display(38, kGold));
    kit::label(card, alongBottom(24, 20, kGap), "Come back tomorrow for more coins.", text(15));
    addHouseMark(card, anchor::kTopLeft, {10, -10}, 22);
    return card;
}

// Holds what stays the same for every full-screen ad, so nothing in it is returned. The cup and
// its rays share a centre on the left, and the words stand on the right.
void addPoster(Widget& screen) {
    addDuskBackdrop(screen, 0.35F);
    kit::picture(screen, centred({-320, 30}, {560, 560}), "menus/rays.svg", kGold.withAlpha(0.55F));
    kit::picture(screen, centred({-320, 30}, {340, 340}), "menus/cup.svg");
    kit::label(screen, centred({220, 90}, {640, 120}), "LIFT THE CUP", shadowed(display(124, kText, Align::Left)));
    Panel& plate = kit::panel(screen, centred({210, -34}, {620, 104}), kGlass);
    kit::label(plate, stretched(kMargin, kGap, kMargin, kGap),
               "Take your team through the premier league: nine rivals, the play-offs, and one final.",
               paragraph(25, Align::Left));
    addHouseMark(screen, anchor::kTopLeft, {32, -38}, 36);
}

}  // namespace

void addHouseAds(SceneObject& owner) {
    Button& banner = addBanner(owner);
    Button& rectangle = addRectangle(owner);

    Widget& screen = serviceScreen(owner, ServiceLayer::FullScreenAd, "HouseAd");
    addPoster(screen);
    // Starts empty, as does the countdown, because the text depends on the ad being shown.
    Label& kind = kit::heading(screen, centred({50, 190}, {300, 48}), "");
    Button& close =
        kit::button(screen, pinned(anchor::kTopRight, {-32, -kMargin}, {170, kButtonHeight}),
                    {.name = "CloseAd", .text = "CLOSE", .look = kit::ButtonLook::Glass, .key = Key::Escape});

    // The countdown, the warning and the progress bar are children of this panel, so hiding it
    // takes them along. The close button belongs to the screen and stays.
    Panel& playback = kit::panel(screen, pinned(anchor::kBottom, {0, 36}, {760, 104}), kGlass);
    Label& countdown = kit::label(playback, alongTop(44, kGap, kMargin), "", display(38, kGold, Align::Left));
    // Shares the countdown's strip: one is aligned left and the other right, so a long countdown
    // would run into the warning.
    kit::label(playback, alongTop(44, kGap, kMargin), "Closing early forfeits the reward",
               text(19, kTextSoft, Align::Right));
    Image& progress = kit::progressBar(playback, alongBottom(18, 20, kMargin), kGold);

    // The order must match HouseAds::Widgets, where several neighbours have the same type.
    owner.add<HouseAds>(HouseAds::Widgets{banner, rectangle, screen, kind, playback, countdown, progress, close});
}

Widget& addOpeningCover(SceneObject& owner) {
    Widget& cover = serviceScreen(owner, ServiceLayer::OpeningCover, "OpeningCover");
    kit::heading(cover, centred({0, 0}, {320, 64}), "LOADING AD");
    return cover;
}

}  // namespace cricket::content
