/*
 * Fills and shows the pause menu and sends each of its items to the screen or match call behind
 * it. Opening goes through Hide(false), which registers the page for device back, chooses the
 * buttons that suit the mode, and refreshes the texts before the menu appears. The menu and its
 * backdrop are separate widgets: hideAll() takes down just the menu, while Hide(true) normally
 * takes down both. Buttons and device back meet in menuClicked(), so a back press on this page
 * does the same as the resume button.
 */
#include "match/interface/pause/PauseGameScreen.h"

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/text/Text.h"
#include "engine/Device.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/shell/NavigationBack.h"
#include "frontend/shell/PageNames.h"
#include "frontend/shell/SettingsPanel.h"
#include "match/interface/ModeTitle.h"
#include "match/interface/TeamFlag.h"
#include "match/interface/cards/BattingScorecard.h"
#include "match/interface/cards/BowlingScorecard.h"
#include "match/interface/cards/Figures.h"
#include "match/interface/controls/BowlingControls.h"
#include "match/interface/pause/QuitConfirm.h"
#include "match/rules/GameMode.h"
#include "match/simulation/MatchController.h"

namespace cricket {
namespace {

// The side matters only within super over mode; in other modes this is false, whatever
// SuperOverSide the setup still holds.
bool inSuperOver(SuperOverSide side) {
    return GameController::inMode(PlayMode::SuperOver) && GameController::setup.SuperOverMode == side;
}

}  // namespace

PauseGameScreen::PauseGameScreen(Widgets widgets) : widgets_(widgets) {
    widgets_.BG.hide();
    hideAll();
    // Each click handler keeps its own copy of `this` and the item, so it goes on working after
    // this local lambda is gone. The screen itself has to live as long as the buttons can be
    // clicked.
    const auto bind = [this](Button& button, MenuItem item) { button.onClick = [this, item] { menuClicked(item); }; };
    bind(widgets_.resumeBtn, MenuItem::Resume);
    bind(widgets_.battingScoreCard, MenuItem::BattingCard);
    bind(widgets_.bowlingScoreCard, MenuItem::BowlingCard);
    bind(widgets_.settingsBtn, MenuItem::Settings);
    bind(widgets_.quitBtn, MenuItem::Quit);
    // The rules know no declaration yet.
    widgets_.declareBtn.setInteractable(false);
}

// False opens the menu, true closes it. Once the match is completed, closing leaves the backdrop
// up and hides just the menu.
void PauseGameScreen::Hide(bool hidden) {
    if (!hidden) return open();
    if (!GameController::match.gameCompleted) widgets_.BG.hide();
    hideAll();
}

// The page is registered with ClosePause() as its back action, and the preview camera and bowling
// controls are put away before the menu comes up. The texts are updated before the menu is shown,
// so it never appears with old figures.
void PauseGameScreen::open() {
    NavigationBack::enterPage("GamePause", [this] { ClosePause(); });
    GameController::menu.CurrentMenu = "pauseScreen";
    MatchController::instance()->ShowPreviewCamera(false);
    BowlingControls::instance()->Hide(true);

    // Innings are counted from zero, so the last one has the index kTestInningsCount - 1. The
    // declare button shows while the user bats in a match of two innings a side, except in that
    // last innings.
    const bool lastTestInnings = GameController::match.currentInnings == kTestInningsCount - 1;
    widgets_.declareBtn.setVisible(GameController::rules().eachSideBatsTwice() && GameController::userBats() &&
                                   !lastTestInnings);
    // In a super over only the card of the user's own part is offered: bowling hides the batting
    // card, batting hides the bowling card. A super chase also hides the bowling card.
    widgets_.battingScoreCard.setVisible(!inSuperOver(SuperOverSide::Bowl));
    widgets_.bowlingScoreCard.setVisible(!inSuperOver(SuperOverSide::Bat) &&
                                         !GameController::inMode(PlayMode::SuperChase));
    UpdateGamePause();
    showBackdrop();
    widgets_.midPageGO.show();
}

// Reads the teams and the score afresh on each opening, as nothing here follows the match while
// the menu is closed.
void PauseGameScreen::UpdateGamePause() {
    widgets_.PauseScreenTittle2.setText(modeTitle());
    showFlag(widgets_.MyTeamFlag, GameController::myTeam());
    showFlag(widgets_.OppTeamFlag, GameController::opponentTeam());
    widgets_.TeamName1Txt.setText(toUpper(GameController::myTeam().teamName));
    widgets_.TeamName2Txt.setText(toUpper(GameController::opponentTeam().teamName));

    const MatchStatus& status = GameMode::instance()->status();
    const std::string batting = toUpper(GameController::battingTeam().abbrevation);
    widgets_.ScoreTxt1.setText(batting + " " + status.ScoreStr);
    widgets_.ScoreTxt2.setText(fmt::format("  IN {} OVERS", status.OversStr));
    // The two need labels are filled whether or not they can be seen. Their visibility is set
    // separately through showNeedTexts(), and opening the menu leaves it as it was.
    widgets_.NeedText1.setText(batting);
    widgets_.NeedText2.setText(fmt::format(" NEED {} FROM {} BALLS", runsNeeded(), ballsLeft()));

    const bool challenge = GameController::rules().challenge;
    // The note depends on two things: the ball has been released, and the rules are not those of a
    // challenge.
    widgets_.noteText.setVisible(MatchController::instance()->ballReleased() && !challenge);
}

void PauseGameScreen::hideAll() {
    widgets_.midPageGO.hide();
}

bool PauseGameScreen::menuShown() const {
    return widgets_.midPageGO.visible();
}

bool PauseGameScreen::backdropShown() const {
    return widgets_.BG.visible();
}

void PauseGameScreen::showBackdrop() {
    widgets_.BG.show();
}

void PauseGameScreen::showNeedTexts(bool shown) {
    widgets_.NeedText1.setVisible(shown);
    widgets_.NeedText2.setVisible(shown);
}

void PauseGameScreen::menuClicked(MenuItem item) {
    switch (item) {
        case MenuItem::Resume: resume(); break;
        case MenuItem::BattingCard:
            // Both scorecards close the backdrop along with the menu, unless the match is
            // completed. Settings and quit call hideAll() instead, so the backdrop stays behind
            // their panels.
            Hide(true);
            BattingScorecard::instance()->Hide(false);
            // Browsed from the menu, the card leads back to it, as its own back button does.
            NavigationBack::instance()->deviceBack = [] { BattingScorecard::instance()->Back(); };
            break;
        case MenuItem::BowlingCard:
            Hide(true);
            GameMode::instance()->ShowBowlingScorecard();
            // Assigned after the card has opened, so that this back action stands even if opening
            // the card sets another.
            NavigationBack::instance()->deviceBack = [] { BowlingScorecard::instance()->Continue(); };
            break;
        case MenuItem::Settings:
            hideAll();
            SettingsPanel::instance()->showMe();
            break;
        case MenuItem::Quit:
            hideAll();
            QuitConfirm::instance()->showMe();
            break;
    }
}

// The page name, the screen lock and the menu are dealt with first, and the countdown is allowed
// before the rules hear that the pause is over. GamePaused(false) comes last, so whatever it
// starts finds the menu closed and the countdown permitted.
void PauseGameScreen::resume() {
    GameController::menu.pageName = "Stadium";
    device().keepScreenAwake(true);
    Hide(true);
    MatchController::instance()->setCanShowCountDown(true);
    GameMode::instance()->GamePaused(false);
}

// The landing page is chosen before GameQuitted() runs, so the destination is already set for
// anything that call starts. The clock is shared beyond this screen, so its scale goes back to 1;
// a scale left at 0 would hold up whatever runs on scaled time afterwards.
void PauseGameScreen::showQuitPopup() {
    GameController::menu.screenToDisplay = screen::kLandingPage;
    hideAll();
    GameMode::instance()->GameQuitted();
    clock().setTimeScale(1);
}

// Leaves the backdrop as it is and turns device back off; no method of this class turns it on
// again.
void PauseGameScreen::autoPlayOperations() {
    hideAll();
    BowlingControls::instance()->stopMeters();
    NavigationBack::instance()->disableDeviceBack = true;
}

}  // namespace cricket
