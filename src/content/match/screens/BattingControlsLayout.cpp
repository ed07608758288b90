/*
 * Lays out the batting controls, with two button places at the bottom right, a loft meter above
 * them and a timing meter at the top. The placements are shared: a lit face lies over each shot
 * button, and the running buttons take the same two places. The references to all of it go to
 * `BattingControls`, which decides what is shown, so the grouping of the widgets here settles what
 * can be hidden together.
 */
#include "content/kit/Kit.h"
#include "content/match/screens/Layouts.h"
#include "engine/scene/Scene.h"
#include "match/interface/controls/BattingControls.h"

namespace cricket::content {

using namespace kit;
using namespace theme;

namespace {

constexpr Placement kUpperButton = centred(kLoftButtonCentre, kShotButtonSize, anchor::kBottomRight);
constexpr Placement kLowerButton = pinned(anchor::kBottomRight, {-kHudMargin, kAboveStrip + 8}, kShotButtonSize);
constexpr float kTimingWidth = 400;
// Turns a timing reading into track units, with the middle of the track as zero. A reading at
// either end of the range lands 200 units from the middle; if the range were 100, a reading would
// be worth 2 units and the gold zone 2 * 30 * 2 = 120 wide.
constexpr float kUnitsPerReading = kTimingWidth / (2 * BattingControls::kTimingRange);

// The words, picture and optional key of a button. `kGrounded` has no key, so its plate gets no
// key cap.
struct Face {
    std::string_view word;
    std::string_view icon;
    std::optional<Key> key;
};

constexpr Face kLofted{"Lofted", "lofted", Key::A};
constexpr Face kGrounded{"Grounded", "grounded"};
constexpr Face kRun{"Run", "run", Key::D};
constexpr Face kTurnBack{"Go back", "turn-back", Key::C};

constexpr PanelStyle kUnlit{
    .fill = kNavy.withAlpha(0.85F), .cornerRadius = kCorner, .borderWidth = 1.5F, .border = kWhite.withAlpha(0.35F)};

constexpr PanelStyle lit(Color top, Color bottom) {
    return {.fill = top, .fillEnd = bottom, .cornerRadius = kCorner, .borderWidth = 3, .border = kWhite, .shadow = 8};
}

/// The field reads the keys itself, so a face only shows its key.
Widget& addFace(Widget& parent, Placement placement, const Face& face, const PanelStyle& style) {
    Panel& plate = panel(parent, placement, style);
    picture(plate, pinned(anchor::kTop, {0, -9}, {76, 44}), matchArt(face.icon));
    label(plate, alongBottom(32, 5, 8), std::string{face.word}, display(28));
    if (face.key) keyCap(plate, {20, -20}, *face.key, anchor::kTopLeft);
    return plate;
}

// The button itself takes the press and the face is a child that fills it, so the look can change
// without touching the control.
Button& addControl(Widget& parent, Placement placement, std::string name, const Face& face, const PanelStyle& style) {
    auto& control = parent.add<Button>(placement, std::move(name));
    addFace(control, {}, face, style);
    return control;
}

// References to the parts that outlive the building; the HUD's widget tree holds the widgets
// themselves.
struct TimingMeter {
    Widget& root;
    Widget& needle;
    Widget& perfect;
    Label& grade;
};

TimingMeter addTimingMeter(Widget& hud) {
    struct Zone {
        float reach;
        Color color;
    };
    // Reaches to either side of the middle, widest first. Each later zone is painted over the one
    // before, so a widest zone at the end would hide the others.
    constexpr Zone kZones[] = {{100, kBad}, {65, kAccentLight}, {30, kGold}};

    Panel& root =
        panel(hud, pinned(anchor::kTop, {0, -kBelowBanner}, {kTimingWidth + 32, 66}), flat(kNavy.withAlpha(0.96F), 10));
    root.name = "timingMeter";
    Widget& track = group(root, pinned(anchor::kTop, {0, -16}, {kTimingWidth, 12}));
    for (const Zone& zone : kZones) {
        panel(track, centred({0, 0}, {2 * zone.reach * kUnitsPerReading, 12}), flat(zone.color));
    }
    // Taller than the track, 20 against 12, so the band stands out by 4 above and below it.
    const Vec2 perfectSize{2 * BattingControls::kPerfectBandReach * kUnitsPerReading, 20};
    Panel& perfect = panel(track, centred({0, 0}, perfectSize), flat(kGood));
    Widget& words = group(root, alongBottom(32, 2, 16));
    label(words, {}, "EARLY", caption(kTextMuted, Align::Left));
    label(words, {}, "LATE", caption(kTextMuted, Align::Right));
    // The needle is made after the coloured zones and so lies over them.
    return {root, picture(track, centred({0, 11}, {26, 20}), matchArt("pointer")), perfect,
            label(words, {}, "", display(30))};
}

}  // namespace

void addBattingControls(Scene& scene, Widget& hud) {
    Widget& all = group(hud);
    Widget& shots = group(all);
    // The meter's centre is 22 above the button's top edge; at 26 tall, its lower edge clears the
    // button by 9.
    const Vec2 aboveLoft = kLoftButtonCentre + Vec2{0, kShotButtonSize.y / 2 + 22};
    Widget& loftMeter = group(shots, centred(aboveLoft, {kShotButtonSize.x, 26}, anchor::kBottomRight));
    loftMeter.name = "loftMeter";
    // Hangs from `hud` and not from `all`, so hiding the buttons does not hide the timing.
    const TimingMeter timing = addTimingMeter(hud);
    const PanelStyle selected = lit(kAccentLight, kAccent);

    // The initialisers run in order, and that order is the painting order: the selected face must
    // follow its button, and the loft label its bar. The run buttons belong to `all` and not to
    // `shots`, so the shots can be hidden while those remain in the same places.
    scene.add<BattingControls>(
        "BattingControls",
        BattingControls::Widgets{
            .allBtns = all,
            .shotButtons = shots,
            .LoftBtn = addControl(shots, kUpperButton, "loft", kLofted, kUnlit),
            .loftSelected = addFace(shots, kUpperButton, kLofted, selected),
            .GroundedBtn = addControl(shots, kLowerButton, "grounded", kGrounded, kUnlit),
            .groundSelected = addFace(shots, kLowerButton, kGrounded, selected),
            .RunBtn = addControl(all, kLowerButton, "run", kRun, lit(kGood, kGood.shaded(0.7F))),
            .CancelBtn = addControl(all, kUpperButton, "cancelRun", kTurnBack, lit(kBad, kBad.shaded(0.7F))),
            .LoftMeter = loftMeter,
            .LoftFill = progressBar(loftMeter, {}, kInfo),
            .loftProgress = label(loftMeter, {}, "", shadowed(bold(15))),
            .battingMeter = timing.root,
            .battingMeterPointer = timing.needle,
            .perfectRegion = timing.perfect,
            .battingTimingNeedleText = timing.grade,
        });
}

}  // namespace cricket::content
