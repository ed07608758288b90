/*
 * Tells whether a match was saved and takes the user back into it, falling back to a free replay
 * when it can't be used.
 */
#include "frontend/league/SavedFixture.h"

#include "data/GameController.h"
#include "data/save/AutoSave.h"
#include "frontend/setup/ModeKeys.h"
#include "frontend/setup/PlayingXI.h"
#include "frontend/shell/Popups.h"

namespace cricket {

bool fixtureIsSaved() {
    return !AutoSave::ReadFile().empty();
}

bool resumeSavedFixture() {
    MatchSetup& setup = GameController::setup;
    // Loading overwrites the setup, so a copy is kept to compare with and to restore.
    const MatchSetup fixture = setup;
    if (AutoSave::LoadGame() && setup.myTeamIndex == fixture.myTeamIndex &&
        setup.opponentTeamIndex == fixture.opponentTeamIndex) {
        setup.GameStartsFromSave = true;
        GotoGroundScene();
        return true;
    }

    // Restored before the mode is asked for below, so the flag is set for the fixture's mode and
    // not for one taken from the save.
    setup = fixture;
    AutoSave::setAsideDamagedSave();
    setFlag(keysOf(GameController::mode()).paid, true);
    Popups::instance()->showNotice("MATCH RESTARTS",
                                   "The saved match could not be read. You can play it again without an entry fee.");
    return false;
}

}  // namespace cricket
