/*
 * Builds the decision review screens: the requests for leg before wicket and caught behind, the
 * ball-tracking results, the stump microphone's strip and the final decision. Both requests come
 * from buildRequest and differ only in their names and subtitle. The result panels share one
 * canvas and safe area, while each request has a popup screen of its own. addReviewPanels puts it
 * all together and returns the component through which the caller runs the reviews.
 */
#include <array>

#include "content/kit/Kit.h"
#include "content/match/screens/Layouts.h"
#include "engine/scene/Scene.h"
#include "match/interface/review/DRS.h"
#include "match/interface/review/DecisionBanner.h"
#include "match/interface/review/ReviewScreensForTheField.h"
#include "match/interface/review/ReviewSystem.h"
#include "match/interface/review/UltraEdgeStrip.h"

namespace cricket::content {

using namespace kit;
using namespace theme;

namespace {

/// Dark enough to say that play has stopped, light enough to see the umpire's finger.
constexpr float kRequestDim = 0.25F;
constexpr float kRowHeight = 58;
constexpr float kRowGap = 8;
constexpr float kCaptionWidth = 218;
// Together the bars span 96 * 9 - 3 = 861, which must stay within the strip's trace area of 892.
constexpr int kTraceBars = 96;
constexpr float kTraceBarWidth = 6;
constexpr float kTraceBarGap = 3;
// The trace area is 122 high, so there is room for this height even on both sides of the midline.
constexpr float kTraceTallest = 58;

/// `prefix` names the buttons, for tests and the automatic player.
ReviewRequestWidgets buildRequest(Scene& scene, const std::string& prefix, const std::string& kind) {
    Widget& holder = screen(scene, prefix + "Request", Layer::Popup, kRequestDim);
    const Dialog dialog = kit::dialog(holder, {700, 360}, "DECISION REVIEW");
    Widget& body = dialog.body;
    label(body, alongTop(26, 6), kind, caption(kTextMuted));

    Panel& crest = panel(body, pinned(anchor::kLeft, {0, 8}, {112, 112}), kWell);
    Image& flag = picture(crest, stretched(10), "");
    Label& team = label(body, pinned(anchor::kTopLeft, {132, -34}, {330, 50}), "", display(44, kText, Align::Left));
    Label& left = label(body, pinned(anchor::kTopLeft, {132, -84}, {330, 28}), "", bold(20, kGold, Align::Left));
    Label& status = label(body, alongBottom(34, 0), "", bold(22, kText));
    status.name = prefix + "Status";

    Panel& clock = panel(body, pinned(anchor::kRight, {0, 8}, {112, 112}), round(kNight.withAlpha(0.7F)));
    Image& fill = picture(clock, stretched(4), matchArt("dot"), kAccent);
    // The fill empties round the centre like a clock hand. The navy disc laid over it is inset 14
    // against the fill's 4, so only a ring 10 wide remains visible, with the number on top. The
    // order of these three matters.
    fill.fillFrom = FillFrom::Radial;
    panel(clock, stretched(14), round(kNavy));
    Label& timer = label(clock, stretched(), "", display(60));
    timer.name = prefix + "Timer";

    Widget& buttons = group(dialog.buttons);
    constexpr Vec2 kButtonSize{240, kButtonHeight};
    Button& no = button(buttons, inRow(0, 2, kButtonSize),
                        {.name = prefix + "No", .text = "NO", .look = ButtonLook::Secondary, .key = Key::N});
    // Kept as a FaceButton because its label is handed over as well; for NO the button alone is
    // enough.
    FaceButton& yes = button(buttons, inRow(1, 2, kButtonSize), {.name = prefix + "Yes", .text = "YES", .key = Key::Y});
    return {.holder = holder,
            .flag = flag,
            .team = team,
            .reviewsLeft = left,
            .status = status,
            .timer = timer,
            .timeFill = fill,
            .buttons = buttons,
            .yes = yes,
            .yesText = yes.label(),
            .no = no};
}

DRS::ResultRow buildRow(Widget& column, int index, std::string title, Color captionColour) {
    // Rows are 66 apart, so row 4 starts 264 down and ends at 322.
    const float y = -static_cast<float>(index) * (kRowHeight + kRowGap);
    Widget& row = group(column, pinned(anchor::kTopLeft, {0, y}, {430, kRowHeight}));
    Panel& name = panel(row, alongLeft(kCaptionWidth), band(captionColour, captionColour.shaded(1.2F)));
    label(name, stretched(16, 0, 10, 0), std::move(title), display(26, inkOn(captionColour), Align::Left));
    // Fills the row to the right of the caption. In a row of 430 it is 430 - 224 = 206 wide, and
    // its centre is shifted by 112 to 327, so it runs from 224 to the right edge with a gap of 6
    // after the caption. The pivot is on the top edge, so scaling its height opens it downwards.
    Widget& opener = group(row, {.anchorMin = {0, 0},
                                 .anchorMax = {1, 1},
                                 .pivot = anchor::kTop,
                                 .position = {kCaptionWidth / 2 + 3, 0},
                                 .size = {-kCaptionWidth - 6, 0}});
    Panel& plate = panel(opener, stretched(), band(kGood));
    Label& text = label(plate, stretched(10, 0, 10, 0), "", display(32));
    return {row, opener, plate, text};
}

void addTrackingPanel(Scene& scene, Widget& hud) {
    // Under the replay's title, clear of the batsman and of the stumps in every view of them.
    Widget& column = group(hud, pinned(anchor::kTopLeft, {kHudMargin, -kBelowBanner - 28}, {430, 5 * 66 + 60}));
    column.name = "ballTracking";
    heading(column, pinned(anchor::kTopLeft, {0, 0}, {300, 48}), "BALL TRACKING");
    Widget& rows = group(column, stretched(0, 60, 0, 0));
    // The index sets a row's place on screen, and its position in the list is how DRS tells the
    // results apart, so keep the two in the same order.
    const std::array<DRS::ResultRow, 5> results{
        buildRow(rows, 0, "DECISION", kNavy), buildRow(rows, 1, "PITCHING", kNavy), buildRow(rows, 2, "IMPACT", kNavy),
        buildRow(rows, 3, "WICKETS", kNavy), buildRow(rows, 4, "SHOT OFFERED", kBad)};
    scene.add<DRS>("DRS", DRS::Widgets{.request = buildRequest(scene, "lbwReview", "LEG BEFORE WICKET"),
                                       .DRSResultUIHolder = column,
                                       .DRSResultUIPanel = results});
}

void addEdgeStrip(Scene& scene, Widget& hud) {
    // Low and slim, so that the bat and the ball keep most of the picture.
    Panel& strip = panel(hud, pinned(anchor::kBottom, {0, 20}, {940, 170}), kGlass);
    strip.name = "edgeStrip";
    Panel& tab = panel(strip, pinned(anchor::kTopLeft, {18, 20}, {210, 36}), kAccentBand);
    label(tab, stretched(), "STUMP MICROPHONE", display(24));
    Widget& trace = group(strip, stretched(24, 34, 24, 14));
    panel(trace, centred({0, 0}, {880, 2}), flat(kTextMuted.withAlpha(0.5F)));
    std::vector<Panel*> bars;
    const float pitch = kTraceBarWidth + kTraceBarGap;
    // Centres the row of bars on the strip: the first bar's middle is at -9 * 95 / 2 = -427.5 and
    // the last one's at 427.5. The pitch is a float, so the half is not lost.
    const float first = -pitch * (kTraceBars - 1) / 2;
    for (int bar = 0; bar < kTraceBars; ++bar) {
        const float x = first + pitch * static_cast<float>(bar);
        // Starts as high as the midline is thick, so a silent trace looks flat. Being centred on
        // that line, a bar grows equally up and down.
        bars.push_back(&panel(trace, centred({x, 0}, {kTraceBarWidth, 2}), round(rgb(0x7CF2FF))));
    }

    // Left of the infrared picture.
    Widget& status = group(hud, pinned(anchor::kTop, {-200, -kBelowBanner - 20}, {560, 96}));
    status.name = "edgeVerdict";
    Panel& plate = panel(status, stretched(), band(kGood));
    plate.style.shadow = 16;
    Label& verdict = label(plate, stretched(20, 0, 20, 0), "", display(64));
    verdict.name = "edgeVerdictText";
    // The list of bars is moved into the component and is empty here afterwards; the panels
    // themselves belong to the canvas.
    scene.add<UltraEdgeStrip>("UltraEdgeStrip", UltraEdgeStrip::Widgets{.waveImg = strip,
                                                                        .trace = std::move(bars),
                                                                        .tallest = kTraceTallest,
                                                                        .snickoStatus = status,
                                                                        .verdictPlate = plate,
                                                                        .verdictText = verdict});
}

void addDecisionBanner(Scene& scene, Widget& hud) {
    // Reaches from 70 to 220 above the bottom, and the edge strip from 20 to 190, so the two
    // overlap if they show at the same time.
    Widget& holder = group(hud, pinned(anchor::kBottom, {0, 70}, {620, 150}));
    holder.name = "reviewDecision";
    Panel& plate = panel(holder, alongTop(104), band(kGood));
    plate.style.shadow = 18;
    Label& decision = label(plate, stretched(20, 0, 20, 0), "", display(92));
    // The plate's 104 and this bar's 44 leave a gap of 2 in the holder's 150.
    Panel& under = panel(holder, alongBottom(44, 0, 40), kNavyBand);
    Label& detail = label(under, stretched(16, 0, 16, 0), "", display(28, kGold));
    scene.add<DecisionBanner>("DecisionBanner", DecisionBanner::Widgets{holder, plate, decision, detail});
}

}  // namespace

ReviewScreens& addReviewPanels(Scene& scene) {
    Widget& hud = safeArea(scene, canvas(scene, "Review", Layer::Overlay));
    addTrackingPanel(scene, hud);
    addEdgeStrip(scene, hud);
    addDecisionBanner(scene, hud);
    scene.add<ReviewSystem>("ReviewSystem", buildRequest(scene, "edgeReview", "CAUGHT BEHIND"));
    // Added after the panels and the two request components, and given no widgets of its own here.
    return scene.add<ReviewScreensForTheField>("ReviewScreensForTheField");
}

}  // namespace cricket::content
