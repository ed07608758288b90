/*
 * Builds the widgets that the match rules drive and passes them on as bundles of references. Each
 * builder lays out one screen and returns only the parts that change or are pressed. The widgets
 * must exist before the components that receive them, so the builders run as arguments of
 * `scene.add`.
 */
#include "content/match/RulesLayout.h"

#include "content/kit/Kit.h"
#include "engine/scene/Scene.h"
#include "frontend/results/TournamentFailedPopUp.h"
#include "match/rules/GameMode.h"

namespace cricket::content {
namespace {

using namespace theme;

// The badge and the button share a canvas but sit in opposite corners. Offsets count upward and
// rightward, so the margin is negative in y at the top and negative in x at the right. The title
// starts empty and is returned so that its words can be set later.
SkipWidgets buildSkipControls(Scene& scene) {
    Widget& area = kit::safeArea(scene, kit::canvas(scene, "Replay", kit::Layer::Overlay));
    Widget& badge = kit::group(area, pinned(anchor::kTopLeft, {kMargin, -kMargin}, {300, 56}));
    badge.name = "replayLabel";
    kit::panel(badge, stretched(), kNavyBand);
    // Comes after the navy band so that it is painted over it.
    kit::panel(badge, alongLeft(12), kAccentBand);
    Label& title = kit::label(badge, stretched(28, 0, 16, 0), "", display(36));

    Button& skip = kit::button(area, pinned(anchor::kBottomRight, {-kMargin, kMargin}, {180, kButtonHeight}),
                               {.name = "skip", .text = "SKIP", .look = kit::ButtonLook::Glass, .key = Key::S});
    return {.SkipBtn = skip, .replayBadge = badge, .ActionTxt = title};
}

// The dialog is given no title here; its title label goes out as `rvPopupText`, to be filled in.
// The bar goes out as `RVFillmeter`.
RebowlWidgets buildRebowlOffer(Scene& scene) {
    Widget& holder = kit::screen(scene, "rebowlOffer", kit::Layer::Popup, 0.35F);
    const kit::Dialog dialog = kit::dialog(holder, {660, 330}, "");
    kit::picture(dialog.body, pinned(anchor::kLeft, {kGap, 14}, {96, 96}), "art/match/turn-back.svg", kGold);
    // The inset of 132 clears the picture, which ends at 12 + 96 = 108, and leaves 24 between
    // them.
    kit::label(dialog.body, stretched(132, 0, 0, 28), "Watch a short video and the last ball will not count.",
               paragraph(24, Align::Left));
    Image& countdown = kit::progressBar(dialog.body, alongBottom(12, 4), kGold);

    constexpr Vec2 kButtonSize{280, kButtonHeight};
    // Slot 0 of 2, with the accepting button in slot 1; both use one size so that the row stays
    // even.
    Button& decline =
        kit::button(dialog.buttons, kit::inRow(0, 2, kButtonSize),
                    {.name = "rebowlDecline", .text = "NO THANKS", .look = kit::ButtonLook::Secondary, .key = Key::N});
    Button& accept = kit::button(
        dialog.buttons, kit::inRow(1, 2, kButtonSize),
        {.name = "rebowl", .text = "WATCH", .look = kit::ButtonLook::Gold, .icon = "menus/video.svg", .key = Key::Y});
    return {
        .rvPopup = holder, .rvPopupText = dialog.title, .RVFillmeter = countdown, .accept = accept, .decline = decline};
}

TournamentFailedPopUp::Widgets buildKnockedOut(Scene& scene) {
    Widget& holder = kit::screen(scene, "knockedOut", kit::Layer::Popup, 0.75F);
    const kit::Dialog dialog = kit::dialog(holder, {640, 460}, "KNOCKED OUT");
    kit::picture(dialog.body, pinned(anchor::kTop, {0, -16}, {200, 200}), "menus/cup-silver.svg");
    kit::label(dialog.body, alongBottom(80),
               "The cup has slipped away this time.\nA new tournament awaits in the menu.", paragraph());
    Button& close = kit::button(dialog.buttons, kit::inRow(0, 1, {280, kButtonHeight}),
                                {.name = "knockedOutClose", .text = "MAIN MENU", .key = Key::Enter});
    return {.holder = holder, .close = close};
}

}  // namespace

// The popup is added first and so starts before the rules. The braces fix the order of building:
// the skip controls, then the rebowl offer.
GameMode& addMatchRules(Scene& scene) {
    scene.add<TournamentFailedPopUp>("TournamentFailedPopUp", buildKnockedOut(scene));
    return scene.add<GameMode>("GameMode", GameMode::Widgets{buildSkipControls(scene), buildRebowlOffer(scene)});
}

}  // namespace cricket::content
