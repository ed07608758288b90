/*
 * Moves the match between paused, running and quit by changing the shared `MatchStatus` and the
 * panels together. `GamePaused` is the way in for both directions: it tells the field first, then
 * runs `pause` or `resume`. `resume` picks the panels by `status.action`, so the phase has to
 * survive the pause. `countingDown_` can go on holding play after the paused flag has dropped.
 */
#include "match/rules/flow/MatchPause.h"

#include "data/GameController.h"
#include "frontend/results/TournamentFailedPopUp.h"
#include "frontend/shell/NavigationBack.h"
#include "match/interface/MatchHud.h"
#include "match/interface/controls/BattingControls.h"
#include "match/interface/controls/BowlingControls.h"
#include "match/interface/overlays/BoundaryAnimation.h"
#include "match/interface/pause/PauseGameScreen.h"
#include "match/interface/sound/SoundManager.h"
#include "match/interface/summaries/BatsmanInfo.h"
#include "match/interface/summaries/BatsmanRecord.h"
#include "match/rules/GameMode.h"
#include "match/rules/Panels.h"
#include "match/rules/scoring/MatchFormat.h"
#include "match/simulation/MatchController.h"

namespace cricket::rules {

bool MatchPause::allowed() const {
    return status_.CanPauseGame && !status_.isGamePaused && !GameController::delivery.ReplayShowing &&
           GameController::rules().canPause;
}

bool MatchPause::holdsPlay() const {
    return status_.isGamePaused || countingDown_;
}

void MatchPause::GamePaused(bool paused) {
    // A request for the state the match is already in is ignored, so panels aren't hidden or
    // restored twice.
    if (!GameController::rules().canPause || paused == status_.isGamePaused) return;
    status_.isGamePaused = paused;
    MatchController::instance()->GameIsPaused(paused);
    if (paused) return pause();
    if (!status_.gameQuit) resume();
}

void MatchPause::pause() {
    forbidPause(status_);
    hidePlayPanels();
    BoundaryAnimation::instance()->HideMe();
    BatsmanRecord::instance()->Show(false);
    BatsmanInfo::instance()->Hide(true);
    PauseGameScreen& screen = *PauseGameScreen::instance();
    // A menu that is already up is left as it is.
    if (!screen.menuShown()) screen.Hide(false);
    screen.showNeedTexts(isChase());
}

void MatchPause::resume() {
    status_.CanPauseGame = true;
    BoundaryAnimation::instance()->HideMe();
    // Only the panels of the phase that was interrupted come back; a card that was open stays alone on the screen.
    switch (status_.action) {
        case InterfacePhase::BatsmanIn: return BatsmanRecord::instance()->Show(true);
        case InterfacePhase::BatsmanOut: return BatsmanInfo::instance()->Hide(false);
        case InterfacePhase::Shot: BattingControls::instance()->Hide(false); [[fallthrough]];
        case InterfacePhase::Bowling: BowlingControls::instance()->Hide(false); [[fallthrough]];
        case InterfacePhase::Run:
        case InterfacePhase::None: return showStripAndMap(true);
        default: return;
    }
}

void MatchPause::appPaused() {
    if (allowed() && !GameController::match.SceneIsLoading) GamePaused(true);
}

void MatchPause::HideUIMenu(bool hide) {
    // Hiding the menu marks the start of the count and showing it the end, so `holdsPlay` stays
    // true in between.
    countingDown_ = hide;
    MatchHud::instance()->Hide(hide);
}

void MatchPause::GameQuitted() {
    if (status_.gameQuit) return;
    MatchProgress& match = GameController::match;
    // Set before `GamePaused(false)`, which then releases the field but skips `resume`, so no play
    // panels return to a match being left. `gameQuit` also makes a second call return at once and
    // stops `Booking` from taking further balls.
    status_.gameQuit = match.isQuit = match.SceneIsLoading = true;
    GamePaused(false);

    GameController::tutorials = {true, true, true};
    match.fielderChangeIndex = 1;
    match.computerFielderChangeIndex = 0;
    // The sound controller may be absent, hence the test.
    if (GameController::sndController) GameController::sndController->RemoveGameSounds();

    if (GameController::inMode(PlayMode::Practice)) {
        GameController::menu.screenToDisplay = "landingPage";
        NavigationBack::instance()->deviceBack = nullptr;
    } else if (TournamentFailedPopUp::instance()->showMe) {
        TournamentFailedPopUp::instance()->ShowMe();
    } else {
        GameMode::LoadMainMenuScene();
    }
}

}  // namespace cricket::rules
