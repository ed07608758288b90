/*
 * Builds the bowler's panel at the bottom left: a swing dial and a spin dial that share one place,
 * above a speed meter. The widgets are made first and gathered, with the swing textures, in one
 * BowlingControls::Widgets; the component is added last, since it takes the finished set. The
 * meter is marked from the component's own no-ball reading, so the picture and the logic share one
 * limit.
 */
#include <fmt/core.h>

#include "content/kit/Kit.h"
#include "content/match/screens/Layouts.h"
#include "engine/scene/Scene.h"
#include "match/interface/controls/BowlingControls.h"

namespace cricket::content {

using namespace kit;
using namespace theme;

namespace {

constexpr Vec2 kDialSize{144, 126};
constexpr Placement kDialPlace = pinned(anchor::kTop, {0, -8}, kDialSize);

// Both holders get the same default placement and the same title place, so the two dials lie on
// top of each other. Separate holders let one be hidden while the other shows.
Widget& addDialHolder(Widget& controls, std::string title) {
    Widget& holder = group(controls);
    label(holder, pinned(anchor::kTopLeft, {12, -8}, {70, 20}), std::move(title), caption(kTextSoft, Align::Left));
    return holder;
}

Widget& addSpinNeedle(Widget& holder) {
    Image& dial = picture(holder, kDialPlace, matchArt("spin-dial"));
    // The needle's picture is centred on its ball, which sits at the dial's hub.
    return picture(dial, centred({0, 20}, {36, 162}, anchor::kBottom), matchArt("spin-needle"));
}

/// The track, with the stretch marked where the bowler oversteps.
Image& addSpeedMeter(Widget& controls) {
    // A fraction of the track's width, used directly as an anchor. At a reading of 0.8, for
    // example, SPEED would span the left 80 % and NO BALL the right 20 %.
    constexpr float kNoBall = BowlingControls::kNoBallReading;
    Panel& track = panel(controls, alongBottom(22, 28, 12), flat(kNight, 3));
    const Placement fair{.anchorMax = {kNoBall, 1}};
    const Placement overstep{.anchorMin = {kNoBall, 0}};
    panel(track, overstep, flat(kBad, 3));
    Image& fill = picture(track, stretched(0, 4, 0, 4), "", kGold);
    fill.name = "speedMeter";

    // The side inset of 12 must equal the track's, or the captions no longer line up with the
    // marked stretch above them.
    Widget& captions = group(controls, alongBottom(20, 5, 12));
    label(captions, fair, "SPEED", caption(kTextSoft, Align::Left));
    label(captions, overstep, "NO BALL", caption(kAccentLight, Align::Right));
    return fill;
}

}  // namespace

void addBowlingControls(Scene& scene, Widget& hud) {
    Panel& controls =
        panel(hud, pinned(anchor::kBottomLeft, {kHudMargin, kAboveStrip + 4}, {kSidePanelWidth, 200}), kGlass);
    controls.name = "bowlingControls";
    Widget& swing = addDialHolder(controls, "SWING");
    Widget& spin = addDialHolder(controls, "SPIN");
    Image& meter = addSpeedMeter(controls);

    BowlingControls::Widgets widgets{
        .controls = controls,
        .YelloFillMeter = meter,
        .SpeedArrow = picture(meter, centred({0, 6}, {24, 18}, anchor::kTopLeft), matchArt("pointer")),
        .spinBallHolder = spin,
        .SpinBall = addSpinNeedle(spin),
        .swingHolder = swing,
        .SwingLines = picture(swing, kDialPlace, ""),
    };
    widgets.SpinBall.name = "spinNeedle";
    widgets.SwingLines.name = "swingLines";
    // One picture per swing code, numbered from 0, so a higher kSwingCodes needs another swing
    // picture in the art folder.
    for (int code = 0; code < BowlingControls::kSwingCodes; ++code) {
        widgets.anim[code] = loadTexture(matchArt(fmt::format("swing-{}", code)));
    }
    scene.add<BowlingControls>("BowlingControls", widgets);
}

}  // namespace cricket::content
