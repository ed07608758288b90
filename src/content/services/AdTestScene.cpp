/*
 * Builds a page with a button for each ad action, for trying them by hand. The buttons and a text
 * label sit in a grid on one card and are passed to TestAds, which receives them by position. A
 * small component keeps the card left of the middle, following the width of the page.
 */
#include "content/services/AdTestScene.h"

#include <algorithm>

#include "content/kit/Kit.h"
#include "content/services/Backdrop.h"
#include "engine/scene/Scene.h"
#include "services/ads/TestAds.h"

namespace cricket::content {

using namespace theme;

namespace {

constexpr Vec2 kCardSize{880, 520};

/// The card stands left of the middle to leave the rectangle ad its corner, as far as the screen allows.
class CardAside : public Component {
public:
    // Placing the card here as well means that it doesn't wait for the first update to stand in
    // its place.
    explicit CardAside(Widget& card) : card_(card) { update(); }

private:
    // Runs repeatedly, so the card follows a change in the page's width. It reads the parent's
    // size, so the card must have a parent.
    void update() override {
        constexpr float kMostAside = 160;
        const float spare = card_.parent()->size().x - 2 * kMargin - kCardSize.x;
        // Half the spare width, up to 160: a spare of 200 moves the card 100 to the left, and 320
        // or more moves it 160. On a page too narrow the spare is negative, and the card stays
        // centred.
        card_.setX(-std::clamp(spare / 2, 0.F, kMostAside));
    }

    Widget& card_;
};

}  // namespace

void buildAdTestScene(Scene& scene) {
    Widget& page = kit::canvas(scene, "AdTest", kit::Layer::Page);
    addDuskBackdrop(page, 0.3F);
    Panel& card = kit::panel(page, centred({0, -44}, kCardSize));
    scene.add<CardAside>("CardAside", card);
    kit::heading(card, centred({0, 0}, {360, 60}, anchor::kTop), "AD TEST PAGE");

    // Column 1 is the middle one and rows go downward: cell (0, 0) is centred at (-276, 150) and
    // cell (2, 3) at (276, -180). Columns 276 apart leave 24 between cells 252 wide.
    const auto cell = [](int column, int row) {
        return centred({static_cast<float>(column - 1) * 276, 150 - static_cast<float>(row) * 110},
                       {252, kButtonHeight});
    };
    const auto button = [&](int column, int row, std::string name, std::string text) -> Button& {
        const auto look = row == 0 ? kit::ButtonLook::Primary : kit::ButtonLook::Secondary;
        return kit::button(card, cell(column, row), {.name = std::move(name), .text = std::move(text), .look = look});
    };
    // The order must match the fields of TestAds::Widgets. The buttons share one type, so two
    // swapped entries would still compile.
    scene.add<TestAds>("TestAds", TestAds::Widgets{
                                      button(0, 0, "ShowInterstitial", "INTERSTITIAL"),
                                      button(1, 0, "ShowRewarded", "REWARDED"),
                                      button(2, 0, "ShowAppOpen", "APP OPEN"),
                                      button(0, 1, "BannerShow", "SHOW BANNER"),
                                      button(1, 1, "BannerHide", "HIDE BANNER"),
                                      button(2, 1, "BannerDestroy", "DESTROY BANNER"),
                                      button(0, 2, "MrecShow", "SHOW MREC"),
                                      button(1, 2, "MrecHide", "HIDE MREC"),
                                      button(2, 2, "MrecDestroy", "DESTROY MREC"),
                                      button(0, 3, "ShowPrivacyPolicy", "PRIVACY POLICY"),
                                      button(1, 3, "ReloadScene", "RELOAD SCENE"),
                                      kit::label(card, cell(2, 3), "", bold(24, kGold)),
                                  });
}

}  // namespace cricket::content
