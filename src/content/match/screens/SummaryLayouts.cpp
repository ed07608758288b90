/*
 * Lays out what is shown at the breaks in play: the summary after an over, the target page between
 * innings, and the captions for a batsman who is out and one who comes in. Small builders make the
 * repeated parts, such as an innings line or a caption, and return the widgets whose content
 * changes. The add functions at the end collect these and hand them to the component for each page
 * or caption. The labels that the components receive start empty.
 */
#include "content/kit/Kit.h"
#include "content/match/screens/Instruction.h"
#include "content/match/screens/Layouts.h"
#include "engine/scene/Scene.h"
#include "match/interface/summaries/AfterOverSummary.h"
#include "match/interface/summaries/BatsmanInfo.h"
#include "match/interface/summaries/BatsmanRecord.h"
#include "match/interface/summaries/TargetScreen.h"

namespace cricket::content {

using namespace kit;
using namespace theme;

namespace {

// Lighter than the 0.25 that the scorecards pass, so more of the ground shows behind these pages.
constexpr float kLightDim = 0.18F;

// The pieces share the 940 from left to right: the team from 136 to 442, the score panel from 456
// to 656 and the run rate from 668 to 908. The two lines are placed at 16 and -110, which leaves
// 14 between panels 112 high.
AfterOverSummary::InningsLine addInningsLine(Widget& holder, float y) {
    Panel& line = panel(holder, centred({0, y}, {940, 112}), kNavyBand);
    line.style.shadow = 12;
    Panel& score = panel(line, alongLeft(200, 456), kAccentBand);
    TextStyle rates = bold(20, kText, Align::Right);
    // The run rate alone may break over several lines, and it has the full height of the panel to
    // do so.
    rates.wraps = true;
    return {
        .holder = line,
        .flag = picture(line, pinned(anchor::kLeft, {26, 0}, Vec2{96}), ""),
        .team = label(line, pinned(anchor::kLeft, {136, 16}, {306, 48}), "", display(42, kText, Align::Left)),
        .score = label(score, stretched(18, 0, 18, 0), "", display(80)),
        .overs = label(line, pinned(anchor::kLeft, {136, -26}, {300, 26}), "", bold(19, kGold, Align::Left)),
        .runRate = label(line, alongRight(240, 32), "", rates),
    };
}

Button& addTapAnywhere(Widget& holder) {
    constexpr Instruction kContinue{"[Tap] to continue", "[Click] or press [Enter] to continue"};
    // The button itself covers the page, and the rounded line of text on it is just a sign.
    auto& anywhere = holder.add<Button>(Placement{}, "overSummaryContinue");
    // The wording above names Enter, so the shortcut and the text have to change together.
    anywhere.shortcut = Key::Enter;
    Panel& line = panel(anywhere, pinned(anchor::kBottom, {0, 70}, {420, 52}), round(kNight.withAlpha(0.85F)));
    label(line, stretched(16, 0, 16, 0), kContinue.text(), instructionStyle(22));
    return anywhere;
}

/// A television lower third: a crest, a name, and a thinner band for a line about him.
struct Caption {
    Widget& holder;
    Panel& upper;
    Panel& lower;
    Image& flag;
    Label& name;
};

// The bands are 76 and 40 high and so fill the holder's 116 without overlapping, the upper one set
// 12 further right. The crest is 132 across, so it stands out by 8 above and below, and it is
// added after the bands because it covers their left ends.
Caption addCaption(Widget& hud, std::string name) {
    Widget& holder = group(hud, pinned(anchor::kBottom, {0, 44}, {700, 116}));
    holder.name = std::move(name);
    Panel& lower = panel(holder, pinned(anchor::kBottomLeft, {56, 0}, {630, 40}), band(kTextSoft, kWhite));
    Panel& upper = panel(holder, pinned(anchor::kTopLeft, {68, 0}, {630, 76}), kNavyBand);
    panel(upper, alongRight(10, -15), band(kAccentLight));
    return {holder, upper, lower, picture(holder, pinned(anchor::kLeft, {0, 0}, Vec2{132}), ""),
            label(upper, alongLeft(340, 76), "", display(56, kText, Align::Left))};
}

// The inset of 88 from a band that starts at 56 puts the text at 144, right under the name, which
// starts at 68 + 76 = 144. The batsman who comes in has two such lines on one band, aligned to
// opposite ends, so together they have to fit in its 518.
Label& addCaptionLine(const Caption& caption, Align align) {
    return label(caption.lower, stretched(88, 0, 24, 0), "", bold(21, kNavy, align));
}

// Returns the label for the figure; the title is set here once and the caller gets no handle to
// it.
Label& addFigure(Widget& parent, Placement placement, std::string title) {
    Widget& cell = group(parent, placement);
    label(cell, alongBottom(18, 4), std::move(title), caption(kText));
    return label(cell, alongTop(52, 4), "", display(52));
}

}  // namespace

void addOverSummary(Scene& scene) {
    Widget& holder = screen(scene, "overSummary", Layer::Page, kLightDim);
    // The stage band and the title above it have different widths and centres but the same left
    // edge: 40 - 200 and 50 - 210 both give -160. That is 12 to the right of the emblem, which
    // ends at -172.
    Panel& stage = panel(holder, centred({40, 118}, {400, 38}), band(kWhite, kTextSoft));
    Label& title = heading(holder, centred({50, 172}, {420, 70}), "");
    // Braced members are evaluated in the order written, so the button over the whole page is
    // added last, after the parts that it covers. The league cup is handed over as a loaded
    // texture, while CupImage starts with the emblem.
    scene.add<AfterOverSummary>("AfterOverSummary",
                                AfterOverSummary::Widgets{
                                    .holder = holder,
                                    .firstInnings = addInningsLine(holder, 16),
                                    .secondInnings = addInningsLine(holder, -110),
                                    .CupImage = picture(holder, centred({-232, 158}, {120, 140}), "menus/emblem.svg"),
                                    .leagueCup = loadTexture("menus/cup.svg"),
                                    .gameModeName = title,
                                    .gameModeStage = label(stage, stretched(16, 0, 16, 0), "", display(28, kNavy)),
                                    .tapToContinue = addTapAnywhere(holder),
                                });
}

void addTargetScreen(Scene& scene) {
    Widget& holder = screen(scene, "targetScreen", Layer::Page, kLightDim);
    // The dialog supplies separate areas for the content and the buttons. The row here holds a
    // single button.
    const Dialog card = dialog(holder, {820, 440}, "Innings break");
    scene.add<TargetScreen>(
        "TargetScreen", TargetScreen::Widgets{
                            .holder = holder,
                            .LogoFlag = picture(card.body, pinned(anchor::kTop, {0, -12}, Vec2{176}), ""),
                            .TargetTxt = label(card.body, alongBottom(84, 6), "", display(70, kGold)),
                            .continueBtn = button(card.buttons, inRow(0, 1, {280, kButtonHeight}),
                                                  {.name = "targetContinue", .text = "Continue", .key = Key::Enter}),
                        });
}

void addBatsmanCaptions(Scene& scene, Widget& hud) {
    const Caption out = addCaption(hud, "batsmanOut");
    // Takes the last 200 of the upper band's 630, from 430 on, which leaves 14 after the name's
    // space. The two figures of 84, each inset by 14, have 4 between them.
    Panel& figures = panel(out.upper, alongRight(200), kAccentBand);
    scene.add<BatsmanInfo>("BatsmanInfo", BatsmanInfo::Widgets{
                                              .holder = out.holder,
                                              .LogoFlag = out.flag,
                                              .NameTxt = out.name,
                                              .RunsTxt = addFigure(figures, alongLeft(84, 14), "RUNS"),
                                              .BallsTxt = addFigure(figures, alongRight(84, 14), "BALLS"),
                                              .OutStats = addCaptionLine(out, Align::Left),
                                          });

    const Caption in = addCaption(hud, "batsmanIn");
    scene.add<BatsmanRecord>("BatsmanRecord", BatsmanRecord::Widgets{
                                                  .batsmanRecord = in.holder,
                                                  .Flag = in.flag,
                                                  .TeamNameText = addCaptionLine(in, Align::Left),
                                                  .NameTxt = in.name,
                                                  .battingStyleText = addCaptionLine(in, Align::Right),
                                              });
}

}  // namespace cricket::content
