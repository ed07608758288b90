/*
 * Builds the one-line control hints and the three lessons of the tutorial: stepping into line,
 * playing a shot and hitting over the top. The wording comes from Instruction, which picks the
 * touch or the mouse-and-keys version for the device. ControlHints and Tutorial are handed the
 * finished widgets and decide when they show. The lessons put moving hands and arrows over the
 * picture, so their positions depend on the places of other controls.
 */
#include "content/kit/Kit.h"
#include "content/match/screens/Instruction.h"
#include "content/match/screens/Layouts.h"
#include "engine/scene/Scene.h"
#include "match/interface/controls/ControlHints.h"
#include "match/interface/overlays/Tutorial.h"

namespace cricket::content {

using namespace kit;
using namespace theme;

namespace {

// Serves both to work out a line's width and to draw its text, so the two stay in step.
constexpr float kHintSize = 18;

/// In the order of `Hint`.
constexpr Instruction kHints[] = {
    {"[Tap] to set the speed. Stay out of the red", "[Click] or [S] sets the speed. Stay out of the red"},
    {"[Tap] to pick the swing", "[Click] or [S] picks the swing"},
    {"[Tap] to set the spin", "[Click] or [S] sets the spin"},
    {"[Drag] to move the ring where the ball will land", "[Drag] or use the [arrow keys] to aim the ring"},
    {"[Drag] sideways to step into line", "[Drag] sideways or hold [←] [→] to step into line"},
    {"[Swipe] where to hit, as the ball reaches mid-pitch",
     "At mid-pitch, [swipe] where to hit, or hold [arrows] and press [S]"},
    {"Tap [RUN] if there is time", "Press [D] or click [RUN] if there is time"},
    {"Tap [GO BACK] before halfway to turn round", "Press [C] before halfway to turn round"},
};
// Catches a missing or surplus hint at compile time, but not two hints in the wrong order.
static_assert(std::size(kHints) == std::tuple_size_v<ControlHints::Lines>);

struct Lesson {
    std::string_view name;
    std::string_view title;
    Instruction how;
    Instruction wayOut;
};

constexpr Instruction kCarryOn{"[Tap] to play on", "[Click] or press [S] to play on"};

constexpr Lesson kPositioning{
    "positioningLesson",
    "Step into line",
    {"The ring shows where the ball will land. [Drag] sideways to move your batsman.",
     "The ring shows where the ball will land. [Drag] sideways or hold [←] [→] to move your batsman."},
    kCarryOn};
constexpr Lesson kShot{
    "shotLesson",
    "Play your shot",
    {"[Swipe] the way you want to hit. Lift your finger as the ball reaches mid-pitch.",
     "[Swipe] the way you want to hit and let go at mid-pitch, or hold the [arrow keys] and press [S]."},
    {"Start your [swipe] to play on", "Start your [swipe] or hold an [arrow key] to play on"}};
constexpr Lesson kLoftedShot{"loftedShotLesson",
                             "Go over the top",
                             {"Tap [LOFTED] to hit in the air. It can bring a six, or a catch.",
                              "Click [LOFTED], or hold [A], to hit in the air. It can bring a six, or a catch."},
                             kCarryOn};

/// Takes no presses: whatever the user tries goes through to the match, and ends the lesson.
Widget& addLesson(Scene& scene, Widget& hud, const Lesson& lesson) {
    Widget& overlay = group(hud);
    overlay.name = lesson.name;
    // From the bottom up, the card holds the way out at 3 to 35, a thin line at 36 and the
    // paragraph from 38. With 28 kept free under the heading, the paragraph has 62 of the 128
    // left, so longer wording needs a taller card.
    Panel& card = panel(overlay, pinned(anchor::kBottom, {0, kAboveStrip}, {640, 128}));
    capWidth(scene, card, kClearOfSidePanels);
    heading(card, centred({0, 0}, {260, 42}, anchor::kTop), std::string{lesson.title});
    TextStyle paragraph = instructionStyle(20);
    // The explanation may take several lines, unlike the hints, whose panels are sized for one.
    paragraph.wraps = true;
    label(card, stretched(24, 28, 24, 38), lesson.how.text(), paragraph);
    panel(card, alongBottom(1, 36, 24), flat(kLine));
    label(card, alongBottom(32, 3, 24), lesson.wayOut.text(), instructionStyle(16));
    return overlay;
}

Image& addHand(Widget& parent, Vec2 fingertip, Vec2 from) {
    Placement place = centred(fingertip, {80, 100}, from);
    // Puts the pivot on the fingertip within the picture, 30 from its left and 83 from its bottom,
    // so the given point is where the finger touches and not the picture's centre.
    place.pivot = {0.375F, 0.83F};
    return picture(parent, place, matchArt("hand"));
}

Image& addArrow(Widget& parent, Vec2 centre, float degrees) {
    Image& arrow = picture(parent, centred(centre, Vec2{52}), matchArt("arrow"), kGold);
    arrow.rotation = degrees;
    return arrow;
}

}  // namespace

void addControlHints(Scene& scene, Widget& hud) {
    ControlHints::Lines lines{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The estimated text width plus 36, of which the label's insets use 28. "[Tap] to pick the
        // swing" has 23 characters, so it gets 23 * 0.48 * 18 + 36, about 235.
        const Vec2 size{kHints[i].widthPerSize() * kHintSize + 36, 36};
        Panel& line = panel(hud, pinned(anchor::kBottom, {0, kAboveStrip}, size), round(kNight.withAlpha(0.78F)));
        capWidth(scene, line, kClearOfSidePanels);
        label(line, stretched(14, 0, 14, 0), kHints[i].text(), instructionStyle(kHintSize));
        // The hints share one place above the score strip and would cover each other, so they
        // start hidden.
        line.hide();
        lines[i] = &line;
    }
    scene.add<ControlHints>("ControlHints", lines);
}

void addTutorial(Scene& scene, Widget& hud) {
    Widget& positioning = addLesson(scene, hud, kPositioning);
    addArrow(positioning, {-120, 10}, 90);
    addArrow(positioning, {120, 10}, -90);

    Widget& shot = addLesson(scene, hud, kShot);
    // A point without size, 100 above the middle, from which the arrows are measured.
    Widget& batsman = group(shot, centred({0, 100}, {0, 0}));
    Widget& flying = group(batsman);
    flying.name = "shotArrows";
    std::array<Widget*, Tutorial::kArrows> arrows{};
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        // Degrees run anticlockwise from straight up: 0 lies at (0, 118), 45 at about (-83, 83)
        // and 90 at (-118, 0). Eight arrows would close the ring.
        const float degrees = 45.F * static_cast<float>(i);
        // These stay when the flying ones have faded.
        addArrow(batsman, Vec2{-sinDeg(degrees), cosDeg(degrees)} * 118.F, degrees).alpha = 0.55F;
        // The flying arrows start on the batsman's point, already turned outwards, and only these
        // are handed to the tutorial to move.
        arrows[i] = &addArrow(flying, {0, 0}, degrees);
    }

    // The hand must lie over the button that it points at, so this lesson has a canvas of its own.
    Widget& lofted = addLesson(scene, safeArea(scene, canvas(scene, "Lesson", Layer::Hud)), kLoftedShot);
    // The lofted hand is measured from the bottom right corner, like the button. kLoftButtonCentre
    // is (-94, 276), so the fingertip lands at (-160, 262), which is 12 inside the left edge of a
    // button 156 wide. Deriving it from the constant keeps the hand on the button when the layout
    // changes.
    scene.add<Tutorial>("Tutorial",
                        Tutorial::Widgets{
                            .BatsmanMove = positioning,
                            .hand = addHand(positioning, {0, 10}, anchor::kCentre),
                            .BatsmanShot = shot,
                            .shotsArrows = arrows,
                            .loftedShot = lofted,
                            .shotHand = addHand(lofted, kLoftButtonCentre + Vec2{-66, -14}, anchor::kBottomRight),
                        });
}

}  // namespace cricket::content
