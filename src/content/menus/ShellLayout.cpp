/*
 * Builds the shell screens that outlive any one menu page: settings, popup and loading panel, with
 * the ad loading screen added between the last two. Each of the three builders lays out its
 * widgets first, then passes references to them to a component added to the scene, which drives
 * them from there on. Labels created with empty text are among those passed on. addShell is the
 * entry point, while addLoadingArt also has external linkage and furnishes the loading panel here.
 * Spinner is the one class here with per-frame behaviour.
 */
#include "content/menus/Layouts.h"
#include "content/menus/MenuParts.h"
#include "content/services/AdBreak.h"
#include "content/services/Backdrop.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "frontend/shell/LoadingPanel.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/shell/Popups.h"
#include "frontend/shell/QualitySettingsManager.h"
#include "frontend/shell/SettingsPanel.h"
#include "services/consent/PrivacyPolicyBtn.h"
#include "services/consent/TarvikConsentSettings.h"

namespace cricket::content::menus {

using namespace theme;

namespace {

/// Shows that the game is alive while a bar stands still.
class Spinner : public Component {
public:
    explicit Spinner(Widget& ball) : ball_(ball) {}

private:
    // At 60 frames a second this comes to a step of -7 degrees per frame.
    static constexpr float kDegreesPerSecond = -420;

    // Unscaled time keeps the ball turning while game time is slowed or stopped. Wrapping keeps
    // the angle small, so a long wait doesn't cost float precision. A hidden ball keeps its angle
    // and goes on from there when shown.
    void update() override {
        if (ball_.shown()) ball_.rotation = wrapDegrees(ball_.rotation + kDegreesPerSecond * clock().unscaledDelta());
    }

    // Held by reference, so the widget has to outlive this component.
    Widget& ball_;
};

void addSpinner(Scene& scene, Widget& parent, Placement placement) {
    scene.add<Spinner>("Spinner", kit::picture(parent, placement, art("ball")));
}

// Both answers are created without text, and their labels travel with the buttons, so that one
// popup can be reused for different questions.
void addPopup(Scene& scene) {
    Widget& holder = kit::screen(scene, "popup", kit::Layer::Popup, kDialogDim);
    const kit::Dialog dialog = kit::dialog(holder, {640, 290}, "");
    dialog.title.name = "popupTitle";
    Label& message = kit::label(dialog.body, {}, "", paragraph(26));
    message.name = "popupMessage";
    // The bindings follow the order of the two specs: first is popupButton0, second is
    // popupButton1. Popups receives them in that order.
    const auto [first, second] =
        addAnswers(dialog, {.name = "popupButton0"}, {.name = "popupButton1", .look = kit::ButtonLook::Secondary});
    scene.add<Popups>("Popups", Popups::Widgets{holder,
                                                *dialog.title.parent(),
                                                dialog.title,
                                                message,
                                                {{{first, first.label()}, {second, second.label()}}}});
}

// Two alternative views share one holder: withBar has the full art and a progress bar, delay has
// just a large spinner. LoadingPanel gets both groups separately, so it can show either one.
void addLoadingPanel(Scene& scene) {
    Widget& holder = kit::screen(scene, "loading", kit::Layer::Loading, kDialogDim);
    Widget& withBar = kit::group(holder);
    Widget& delay = kit::group(holder);
    addSpinner(scene, delay, centred({0, 0}, Vec2{96}));
    scene.add<LoadingPanel>("LoadingPanel",
                            LoadingPanel::Widgets{holder, withBar, delay, addLoadingArt(scene, withBar)});
}

// Rows are 84 high with 10 between them, so each starts 94 below the one before: index 2 begins at
// kMargin + 188. Reusing an index would lay two rows on top of each other.
Widget& addSettingRow(Widget& card, int index, std::string caption) {
    constexpr float kRowHeight = 84;
    Panel& row =
        kit::panel(card, alongTop(kRowHeight, kMargin + static_cast<float>(index) * (kRowHeight + 10), kMargin), kWell);
    kit::label(row, alongLeft(200, kMargin), std::move(caption), display(34, kText, Align::Left));
    return row;
}

Toggle addSwitch(Widget& row, std::string name) {
    return addChoice(row, pinned(anchor::kLeft, {220, 0}, {132, kButtonHeight}), std::move(name), "ON", "OFF");
}

Slider& addVolume(Widget& row, std::string name, std::string label) {
    constexpr float kSliderLeft = 570;
    constexpr float kSliderRight = 44;
    kit::label(row, alongLeft(170, 380), std::move(label), caption(kTextSoft, Align::Right));
    // The anchors span the whole row, so the size is a correction to the row's width and the
    // position moves its centre. In a row 1000 wide the slider is 1000 - 614 = 386 wide, centred
    // at 500 + 263 = 763, and runs from 570 to 956, which leaves 44 on the right.
    const Placement place{.anchorMin = anchor::kLeft,
                          .anchorMax = anchor::kRight,
                          .position = {(kSliderLeft - kSliderRight) / 2, 0},
                          .size = {-kSliderLeft - kSliderRight, kButtonHeight}};
    return kit::slider(row, place, std::move(name));
}

std::vector<SettingsPanel::QualityChoice> addQualities(Widget& row) {
    std::vector<SettingsPanel::QualityChoice> choices;
    // The cells keep half of their gap of 8 free at either end. The insets are therefore 4 short,
    // and the first choice starts at 220, level with the ON/OFF switches of the other rows.
    Widget& levels = kit::group(row, stretched(216, 0, kMargin - 4, 0));
    const int count = static_cast<int>(QualitySettingsManager::kLevelNames.size());
    // The position in kLevelNames is the level itself: it is stored beside the toggle and forms
    // the widget name, as in "quality0". Reordering the names changes which level a choice stands
    // for.
    for (int level = 0; const std::string_view name : QualitySettingsManager::kLevelNames) {
        const Placement place = kit::acrossRow(level, count, kButtonHeight, 8);
        choices.push_back({addChoice(levels, place, "quality" + std::to_string(level), std::string{name}), level});
        ++level;
    }
    return choices;
}

void addPrivacyButtons(Scene& scene, Widget& card) {
    // Capturing the card by reference is fine because the lambda is used only within this call.
    const auto add = [&card](float left, std::string name, std::string text) -> Button& {
        return kit::button(card, pinned(anchor::kBottomLeft, {left, kMargin}, kDialogButtonSize),
                           {.name = std::move(name), .text = std::move(text), .look = kit::ButtonLook::Secondary});
    };
    add(32, "privacyPolicy", "PRIVACY POLICY").onClick = PrivacyPolicyBtn::VisitWebsite;
    scene.add<TarvikConsentSettings>("PrivacyOptions", add(300, "privacyOptions", "PRIVACY OPTIONS"));
}

void addSettingsPage(Scene& scene) {
    const Page page = addPage(scene, "settings", "SETTINGS", kit::Layer::Overlay);
    Panel& card = kit::panel(
        page.body, {.anchorMin = anchor::kLeft, .anchorMax = anchor::kRight, .position = {0, -kGap}, .size = {0, 424}});
    Widget& music = addSettingRow(card, 0, "MUSIC");
    Widget& crowd = addSettingRow(card, 1, "CROWD");
    addPrivacyButtons(scene, card);
    kit::label(card, pinned(anchor::kBottomRight, {-100, 44}, {120, 24}), "VERSION", caption(kTextMuted, Align::Right));
    // Each of the first two rows pairs a switch with a slider: music has musicSwitch and
    // BGMSlider, crowd has ambienceSwitch and SFXSlider. The graphics row is created inside the
    // initializer, so it joins the card after the other two.
    scene.add<SettingsPanel>(
        "SettingsPanel", SettingsPanel::Widgets{
                             .Holder = page.holder,
                             .backButton = page.back,
                             .musicSwitch = addSwitch(music, "musicSwitch"),
                             .ambienceSwitch = addSwitch(crowd, "ambienceSwitch"),
                             .BGMSlider = addVolume(music, "musicVolume", "MUSIC VOLUME"),
                             .SFXSlider = addVolume(crowd, "effectsVolume", "EFFECTS VOLUME"),
                             .qualities = addQualities(addSettingRow(card, 2, "GRAPHICS")),
                             .versionText = kit::label(card, pinned(anchor::kBottomRight, {-kMargin, 44}, {68, 24}), "",
                                                       caption(kTextSoft, Align::Left)),
                         });
}

}  // namespace

// Returns the bar's image, the one part a caller has to change as loading goes on.
Image& addLoadingArt(Scene& scene, Widget& holder) {
    addDuskBackdrop(holder);
    addGameTitle(holder, {0, 90});
    Widget& progress = kit::group(holder, centred({0, 96}, {560, 64}, anchor::kBottom));
    // A ball of 38 centred 19 in from the corner exactly fills the top left 38 by 38. The caption
    // starts at 48, which leaves 10 between them.
    addSpinner(scene, progress, centred({19, -19}, Vec2{38}, anchor::kTopLeft));
    kit::label(progress, pinned(anchor::kTopLeft, {48, 0}, {300, 38}), "LOADING",
               shadowed(display(32, kText, Align::Left)));
    return kit::progressBar(progress, alongBottom(18));
}

void addShell(Scene& scene) {
    scene.add<NavigationBack>("NavigationBack");
    addSettingsPage(scene);
    addPopup(scene);
    addAdLoadingScreen(scene);
    addLoadingPanel(scene);
}

}  // namespace cricket::content::menus
