/*
 * Builds the score strip at the foot of the HUD and a separate plate with one large figure for the
 * distance of a six. Pieces are placed by hand in strip units through cell(), and the labels whose
 * text changes start empty. The widgets are then handed to ScoreBoard and SixMeters, which are
 * added to the scene here. ScoreBoard also gets a callback into drawBalls, so the look of the
 * over's balls is decided here while the list of entries comes from the caller.
 */
#include <algorithm>

#include "content/kit/Kit.h"
#include "content/match/screens/Layouts.h"
#include "data/MatchTerms.h"
#include "engine/scene/Scene.h"
#include "match/interface/strip/ScoreBoard.h"
#include "match/interface/strip/ScoreBoardBallList.h"
#include "match/interface/strip/SixMeters.h"

namespace cricket::content {

using namespace kit;
using namespace theme;

namespace {

constexpr Vec2 kStripSize{1236, 70};
constexpr float kLineHeight = 30;
// The two lines are 30 high and centred 16 above and below the middle, so they cover 1 to 31 and
// -31 to -1. That leaves a gap of 2 between them and 4 to the strip's edges at 35 and -35.
constexpr float kUpperLine = 16;
constexpr float kLowerLine = -16;
constexpr float kTabHeight = 26;
constexpr float kWidestSlot = 40;

/// A cell of the strip, `x` from its left end and `y` from its middle.
constexpr Placement cell(float x, float y, float width, float height = kLineHeight) {
    return pinned(anchor::kLeft, {x, y}, {width, height});
}

// Matches on the ending, so an entry with runs in front such as "1wd" counts as well. The test is
// case-sensitive.
bool isBowledAgain(const std::string& entry) {
    return entry.ends_with("wd") || entry.ends_with("nb");
}

// The order matters little except at the end: a capital W is tested first and a lower-case "wd"
// does not match it. "4" and "6" must match whole, so "4nb" falls through to the soft colour for
// longer entries, and a lone "1" gets the navy one.
Color slotColor(const std::string& entry) {
    if (entry.starts_with('W')) return kBad;
    if (entry == "4") return kInfo;
    if (entry == "6") return kGold;
    return entry.size() > 1 ? kTextSoft : kNavyLight.shaded(1.25F);
}

/// A chip for each ball bowled, then an empty ring for each that the over still holds.
void drawBalls(Widget& row, std::span<const std::string> entries) {
    // A wide or no-ball adds a slot, because that ball is bowled again. With six balls to the
    // over, the entries "1", "wd", "4" give 6 + 1 = 7 slots: three chips and four rings. The
    // maximum keeps a slot for each entry even if the list is longer than that sum.
    const auto slots = std::max(std::ssize(entries), kBallsPerOver + std::ranges::count_if(entries, isBowledAgain));
    // The slots narrow so that a long over still fits. In a row 356 wide, eight slots keep the
    // full 40, while nine get 356 / 9, about 39.6.
    const float pitch = std::min(kWidestSlot, row.size().x / static_cast<float>(slots));
    // The row is drawn anew from the full list each time, so a caller passes the whole over and
    // not just the latest ball.
    row.clear();
    for (int slot = 0; slot < slots; ++slot) {
        const Placement place = cell(pitch * static_cast<float>(slot), 0, pitch - 3, 25);
        if (slot < std::ssize(entries)) {
            badge(row, place, entries[slot], slotColor(entries[slot]));
        } else {
            panel(row, place, {.fill = kNight.withAlpha(0.4F), .cornerRadius = 13, .borderWidth = 1, .border = kLine});
        }
    }
}

// The three cells run from 528 to 763 and so stop short of the divider at 770. Widening one means
// moving those after it.
ScoreBoard::BatsmanLine addBatsman(Widget& strip, float y, Color ink) {
    return {label(strip, cell(528, y, 146), "", bold(19, ink, Align::Left)),
            label(strip, cell(674, y, 46), "", display(29, ink, Align::Right)),
            label(strip, cell(727, y - 2, 36), "", text(15, kTextMuted, Align::Left))};
}

Badge addTab(Widget& strip, float x, float width, std::string words, Color color) {
    // With a strip 70 high and a tab 26 high, the centre lands at 50, so the tab's lower edge is
    // at 37, just 2 clear of the strip's top at 35.
    Panel& tab = panel(strip, cell(x, (kStripSize.y + kTabHeight) / 2 + 2, width, kTabHeight), band(color));
    return {tab, label(tab, stretched(8, 0, 8, 0), std::move(words), display(21, inkOn(color)))};
}

}  // namespace

void addScoreStrip(Scene& scene, Widget& hud) {
    Panel& strip = panel(hud, pinned(anchor::kBottom, {0, 10}, kStripSize), kNavyBand);
    strip.name = "scoreStrip";
    scene.add<ScaleToFit>("ScoreStripFit", strip, kStripSize.x, kHudMargin);
    strip.style.shadow = 8;
    // Covers 292 to 508 and is added before the score and overs labels that sit within it, at 306
    // to 496.
    panel(strip, cell(292, 0, 216, kStripSize.y), kAccentBand);
    panel(strip, cell(770, 0, 2, kStripSize.y - 16), band(kLine));
    Widget& balls = group(strip, cell(790, kLowerLine, 356));
    const Badge target = addTab(strip, 304, 210, "", kGold);
    Widget& freeHit = addTab(strip, 980, 124, "FREE HIT", kGood).plate;
    freeHit.name = "freeHit";
    balls.name = "overBalls";

    scene.add<ScoreBoardBallList>("ScoreBoardBallList");
    // The drawBalls callback captures the row by reference, which binds to the widget and not to
    // this function's local name, so it holds after the return for as long as the strip keeps the
    // row. The key cap below finds the pause button by its name, so it has to come after this call
    // and use the same name.
    scene.add<ScoreBoard>(
        "ScoreBoard",
        ScoreBoard::Widgets{
            .scoreboard = strip,
            .battingTeamFlag = picture(strip, cell(14, 0, 62, 62), ""),
            .bowlingTeamFlag = picture(strip, cell(1160, 0, 62, 62), ""),
            .battingTeamAbb = label(strip, cell(84, 12, 200, 34), "", display(30, kText, Align::Left)),
            .bowlingTeamAbb = label(strip, cell(84, -17, 196, 22), "", text(16, kTextSoft, Align::Left)),
            .matchType = addTab(strip, 12, 170, "", kNavyLight).label,
            .score_wickets = label(strip, cell(306, 0, 116, 60), "", display(56)),
            .totalOvers = label(strip, cell(424, -6, 72), "", display(26)),
            .striker = addBatsman(strip, kUpperLine, kText),
            .nonStriker = addBatsman(strip, kLowerLine, kTextSoft),
            .bowlerName = label(strip, cell(792, kUpperLine, 230), "", bold(19, kText, Align::Left)),
            .bowlerWickets_Scores = label(strip, cell(1026, kUpperLine, 76), "", display(29, kText, Align::Right)),
            .bowlerTotalOvers = label(strip, cell(1109, kUpperLine - 2, 42), "", text(15, kTextMuted, Align::Left)),
            .drawBalls = [&balls](std::span<const std::string> entries) { drawBalls(balls, entries); },
            .freeHitGO = freeHit,
            .Powerplay = addTab(strip, 1110, 134, "POWERPLAY", kInfo).plate,
            .TargetBG = target.plate,
            .TargetText = target.label,
            .pauseBtn = button(hud, pinned(anchor::kTopRight, Vec2{-kHudMargin}, Vec2{kButtonHeight}),
                               {.name = "pause", .look = ButtonLook::Glass, .icon = matchArt("pause")}),
        });
    // The back key pauses by itself; the button only says so.
    keyCap(*hud.find("pause"), {0, -4}, Key::Escape, anchor::kBottom);
}

void addSixDistance(Scene& scene, Widget& hud) {
    Panel& plate = panel(hud, pinned(anchor::kRight, {-2 * kHudMargin, 90}, {250, 76}), kNavyBand);
    plate.name = "sixDistance";
    // The negative inset puts the gold bar beyond the plate's right edge, so it takes no room from
    // the figure.
    panel(plate, alongRight(10, -15), band(kGold));
    picture(plate, cell(22, 0, 72, 44), matchArt("lofted"), kGold);
    Label& metres = label(plate, stretched(100, 0, 18, 0), "", display(58));
    scene.add<SixMeters>("SixMeters", SixMeters::Widgets{plate, metres});
}

}  // namespace cricket::content
