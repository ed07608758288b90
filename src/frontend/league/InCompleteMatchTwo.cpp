/*
 * Asks whether to abandon the current progress and, on a yes, wipes it. The saved match goes
 * first, for whichever mode is selected, then the tournament's flags and record, and finally the
 * user is sent on to set up a new one.
 */
#include "frontend/league/InCompleteMatchTwo.h"

#include "data/GameController.h"
#include "data/save/AutoSave.h"
#include "frontend/league/PremierLeague.h"
#include "frontend/league/PremierLeaguePlayOff.h"
#include "frontend/setup/ModeKeys.h"
#include "frontend/setup/OverSelection.h"
#include "frontend/shell/MainPage.h"
#include "frontend/shell/Popups.h"
#include "frontend/tournament/T20Cup.h"
#include "frontend/tournament/WorldCup.h"

namespace cricket {

void InCompleteMatchTwo::showMe() {
    Popups::instance()->open("incompletePopup2");
}

void InCompleteMatchTwo::YesButton() {
    const PlayMode mode = GameController::mode();
    Popups::instance()->HideMe();
    // Along with the free hit below, this is state of the abandoned match that would otherwise
    // carry over into the next one.
    GameController::setup.GameStartsFromSave = false;
    GameController::match.freeHit.setOwed(false);
    AutoSave::DeleteFile();
    if (mode == PlayMode::QuickPlay) MainPage::instance()->QuickPlay();
    if (!isTournament(mode)) return;

    // With the flag cleared, the new tournament's first match is charged for again.
    setFlag(keysOf(mode).paid, false);
    setFlag(keysOf(mode).teamChosen, false);
    GameController::setup.myTeamIndex = 0;
    if (mode == PlayMode::T20Cup) {
        T20Cup::knockOutTournamentCompleted();
        // The cup leaves here, so over selection opens below only for the world cup and the
        // league.
        return MainPage::instance()->Hideme();
    }

    if (mode == PlayMode::WorldCup) {
        WorldCup::ClearWCTournamentInfo();
    } else {
        League::ClearPremierLeagueTournamentInfo();
        PremierLeague::instance()->HideMe();
        PremierLeaguePlayOff::instance()->HideMe();
    }
    OverSelection::instance()->ShowMe();
}

}  // namespace cricket
