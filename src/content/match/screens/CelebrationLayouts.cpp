/*
 * Builds the banners for a four, a six, a wicket and a hat-trick, adds the fireworks, and builds
 * the loading panel that wipes across the screen. Banners and loading panel share one movement:
 * sweepAcross parks a widget off to the left, slides it in, holds it and slides it out to the
 * right. The components receive that movement as a function which makes a fresh tween at each
 * call.
 */
#include "content/ground/Props.h"
#include "content/kit/Kit.h"
#include "content/match/screens/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/time/Tween.h"
#include "match/interface/overlays/AnimationScreen.h"
#include "match/interface/overlays/BoundaryAnimation.h"
#include "match/interface/overlays/InGameLoadingScreen.h"

namespace cricket::content {

using namespace kit;
using namespace theme;

namespace {

struct Banner {
    std::string_view word;
    std::string_view art;
    Color color;
};

// Indexed by the same number as BoundaryAnimation's resultSprites, so the order must match the
// types that it uses. If kPictures grows without a new entry here, the code still compiles and the
// extra banner has no word.
constexpr Banner kBanners[BoundaryAnimation::kPictures] = {
    {"Four!", "four", kInfo},
    {"Six!", "six", kGold},
    {"Wicket!", "wicket", kAccent},
    {"Hat-trick!", "hat-trick", rgb(0xB05CFF)},
};

/// With this length the loading panel is up when the view changes, and gone before the next run-up starts.
constexpr float kBannerSeconds = 2;
constexpr float kSlideSeconds = 0.3F;
constexpr float kWipeSeconds = 0.25F;

/// Carries a widget that covers the screen across it, from the left edge (-1) through its place (0) to the right (1).
Tween slide(Widget& widget, float from, float to, float duration) {
    // A little further than the width, for the slanted ends.
    constexpr float kScreensToClear = 1.4F;
    // The width is read at each step, so a change of screen size during the slide is followed. The
    // tween refers to the widget, which must outlive it.
    return tween::value(from, to, duration,
                        [&widget](float at) { widget.setX(at * kScreensToClear * widget.size().x); });
}

Tween sweepAcross(Widget& widget, float totalSeconds, float slideSeconds) {
    // Clear of the screen at once, before the first step of the tween has set a position.
    widget.setX(-2 * widget.size().x);
    // The hold is what the two slides leave over: a banner of 2 s with slides of 0.3 s stands
    // still for 1.4 s. The total must therefore be at least twice the slide.
    return tween::chain()
        .then(slide(widget, -1, 0, slideSeconds).ease(Ease::OutCubic))
        .wait(totalSeconds - 2 * slideSeconds)
        .then(slide(widget, 0, 1, slideSeconds).ease(Ease::InCubic));
}

Widget& addBanner(Widget& holder, const Banner& banner) {
    Widget& root = group(holder);
    // Low, to leave the umpire's signal in view.
    root.setY(-105);
    // Shrinks the whole banner, so the sizes below are before scaling: the 760 wide plate shows as
    // 646.
    root.scale = Vec2{0.85F};
    root.name = std::string{banner.art} + "Banner";
    panel(root, centred({70, -92}, {720, 16}), band(banner.color));
    panel(root, centred({110, 92}, {720, 8}), band(kWhite));
    Panel& plate = panel(root, centred({90, 0}, {760, 156}), kNavyBand);
    plate.style.shadow = 20;
    panel(plate, alongRight(22, -32), band(banner.color));
    panel(plate, alongRight(10, -52), band(banner.color));
    label(plate, stretched(130, 0, 40, 0), std::string{banner.word}, display(150));
    picture(root, centred({-320, 0}, Vec2{310}), matchArt(banner.art));
    return root;
}

void addLoadingPanel(Scene& scene) {
    Widget& holder = screen(scene, "inGameLoading", Layer::Hud);
    holder.blocksPointer = true;
    Widget& wipe = group(holder);
    // Negative insets push the ends 230 past both sides of the screen, and the navy band's only
    // 170, which leaves an accent edge of 60 at each end. The slide's 1.4 widths still clear this
    // as long as 0.4 of the width exceeds 230, slant aside.
    panel(wipe, stretched(-230, 0, -230, 0), kAccentBand);
    panel(wipe, stretched(-170, 0, -170, 0), band(kNight, kNavyLight));
    panel(wipe, centred({-440, 0}, {70, 1400}), band(kWhite.withAlpha(0.04F)));
    panel(wipe, centred({440, 0}, {170, 1400}), band(kWhite.withAlpha(0.04F)));
    picture(wipe, centred({0, 70}, Vec2{250}), "menus/emblem.svg");
    heading(wipe, centred({0, -110}, {440, 76}), "Varenta Cricket");

    // Captures the widget itself, not this function's local name for it, so the call stays valid
    // after the function returns.
    const auto animation = [&wipe] { return sweepAcross(wipe, InGameLoadingScreen::kShownSeconds, kWipeSeconds); };
    scene.add<InGameLoadingScreen>("InGameLoadingScreen", InGameLoadingScreen::Widgets{holder, animation});
}

}  // namespace

void addCelebrations(Scene& scene) {
    BoundaryAnimation::Widgets banner{
        .Holder = screen(scene, "celebration", Layer::Hud),
        .animation = [](Widget& picture) { return sweepAcross(picture, kBannerSeconds, kSlideSeconds); },
    };
    for (int type = 0; type < BoundaryAnimation::kPictures; ++type) {
        banner.resultSprites[type] = &addBanner(banner.Holder, kBanners[type]);
    }
    scene.add<BoundaryAnimation>("BoundaryAnimation", std::move(banner));
    scene.add<AnimationScreen>("AnimationScreen", addFireworks(scene));
    addLoadingPanel(scene);
}

}  // namespace cricket::content
