/*
 * Builds the pause menu, the question before quitting and the countdown before play resumes. Each
 * function lays out its widgets with blank texts and crests where the match supplies the content,
 * then hands them to the component that fills and shows them. The pause card is packed closely,
 * with the match state on the left and the menu on the right, so its sizes depend on one another.
 */
#include "content/kit/Kit.h"
#include "content/match/screens/Layouts.h"
#include "engine/scene/Scene.h"
#include "match/interface/pause/PauseGameScreen.h"
#include "match/interface/pause/QuitConfirm.h"
#include "match/interface/pause/ResumeCountdown.h"

namespace cricket::content {

using namespace kit;
using namespace theme;

namespace {

constexpr float kTeamOffset = 150;

Image& addCrest(Widget& state, float x) {
    return picture(state, pinned(anchor::kTop, {x, -58}, Vec2{130}), "");
}

Label& addTeamName(Widget& state, float x) {
    return label(state, pinned(anchor::kTop, {x, -194}, {250, 36}), "", display(30));
}

// Items follow each other downwards from place 0, with gaps of 18. Five of them fit the menu's
// height of 392 only while kButtonHeight is at most 64.
Button& addMenuItem(Widget& menu, int place, const ButtonSpec& spec) {
    return button(menu, alongTop(kButtonHeight, static_cast<float>(place) * (kButtonHeight + 18)), spec);
}

}  // namespace

void addPauseMenu(Scene& scene) {
    constexpr auto kSecondary = ButtonLook::Secondary;
    // The dimming and the page are separate screens, so that one can be shown without the other.
    // The backdrop lets presses through; the page stops them from reaching the match.
    Widget& backdrop = screen(scene, "pauseBackdrop", Layer::Page, 0.35F);
    backdrop.blocksPointer = false;
    Widget& page = screen(scene, "pauseMenu", Layer::Page);
    page.blocksPointer = true;

    // Narrow enough for a 4:3 screen.
    Panel& card = panel(page, centred({0, -20}, {910, 480}));
    heading(card, centred({0, 0}, {360, 60}, anchor::kTop), "Paused");
    // With margins of 24, the state's 590 and the menu's 260 leave 12 between them on the 910 wide
    // card. Both end 428 above the card's bottom, so their tops line up; change their heights and
    // offsets together.
    Panel& state = panel(card, pinned(anchor::kBottomLeft, {24, 32}, {590, 396}), kWell);
    label(state, pinned(anchor::kTop, {0, -100}, {60, 50}), "v", display(44, kTextMuted));
    // The state is 396 high. The team names end 230 below its top and this bar starts at 248.
    // Beneath the bar come the chase at 40 to 80 and the note at 10 to 34 from the bottom.
    Panel& score = panel(state, alongBottom(60, 88, 40), kAccentBand);
    Widget& chase = group(state, alongBottom(40, 40, 40));
    Widget& menu = group(card, pinned(anchor::kBottomRight, {-24, 36}, {260, 392}));

    // The paired texts meet at a seam and read as one line. In the 510 wide bar, the first score
    // is right-aligned up to 246 and the second left-aligned from there; the chase texts meet at
    // 136 in the same way, as 136 + 374 is 510. Widening one means narrowing the other. The
    // declare button hangs outside the card, its top edge 14 below the card's bottom.
    scene.add<PauseGameScreen>(
        "PauseGameScreen",
        PauseGameScreen::Widgets{
            .BG = backdrop,
            .midPageGO = page,
            .PauseScreenTittle2 = label(state, alongTop(36, 12), "", display(28, kGold)),
            .MyTeamFlag = addCrest(state, -kTeamOffset),
            .OppTeamFlag = addCrest(state, kTeamOffset),
            .TeamName1Txt = addTeamName(state, -kTeamOffset),
            .TeamName2Txt = addTeamName(state, kTeamOffset),
            .ScoreTxt1 = label(score, alongLeft(230, 16), "", display(50, kText, Align::Right)),
            .ScoreTxt2 = label(score, alongRight(248, 16), "", display(32, kText, Align::Left)),
            .NeedText1 = label(chase, alongLeft(136), "", display(32, kGold, Align::Right)),
            .NeedText2 = label(chase, alongRight(374), "", display(32, kText, Align::Left)),
            .noteText = label(state, alongBottom(24, 10, 16), "The ball is still in play.", text(17, kTextMuted)),
            .resumeBtn = addMenuItem(menu, 0, {.name = "resume", .text = "Resume", .key = Key::Enter}),
            .battingScoreCard = addMenuItem(
                menu, 1, {.name = "pauseBattingCard", .text = "Batting card", .look = kSecondary, .key = Key::B}),
            .bowlingScoreCard = addMenuItem(
                menu, 2, {.name = "pauseBowlingCard", .text = "Bowling card", .look = kSecondary, .key = Key::W}),
            .settingsBtn =
                addMenuItem(menu, 3, {.name = "pauseSettings", .text = "Settings", .look = kSecondary, .key = Key::O}),
            .quitBtn = addMenuItem(menu, 4, {.name = "quit", .text = "Quit match", .look = kSecondary, .key = Key::Q}),
            .declareBtn = button(card, pinned(anchor::kBottomRight, {-36, -kButtonHeight - 14}, {310, kButtonHeight}),
                                 {.name = "declare", .text = "Declare", .look = kSecondary}),
        });
}

void addQuitConfirm(Scene& scene) {
    // Shared by both buttons, so the two choices get equal weight in size; only their look
    // differs.
    constexpr Vec2 kChoiceSize{240, kButtonHeight};
    Widget& holder = screen(scene, "quitConfirm", Layer::Popup, 0.3F);
    const Dialog card = dialog(holder, {640, 280}, "Quit match?");
    label(card.body, {}, "Do you want to leave this match and go back to the main menu?", paragraph(24));
    scene.add<QuitConfirm>(
        "QuitConfirm",
        QuitConfirm::Widgets{
            .holder = holder,
            .stayBtn = button(card.buttons, inRow(0, 2, kChoiceSize),
                              {.name = "quitStay", .text = "Stay", .look = ButtonLook::Secondary, .key = Key::N}),
            .leaveBtn =
                button(card.buttons, inRow(1, 2, kChoiceSize), {.name = "quitLeave", .text = "Quit", .key = Key::Y}),
        });
}

void addResumeCountdown(Scene& scene) {
    Widget& holder = screen(scene, "resumeCountdown", Layer::Overlay);
    // A corner radius of half the 170 width makes the panel a circle, so the two must change
    // together.
    Panel& disc = panel(holder, centred({0, -150}, Vec2{170}),
                        {.fill = kNavy.withAlpha(0.8F), .cornerRadius = 85, .borderWidth = 5, .border = kAccent});
    scene.add<ResumeCountdown>("ResumeCountdown", ResumeCountdown::Widgets{holder, label(disc, {}, "", display(140))});
}

}  // namespace cricket::content
