/*
 * Reads the stored sound settings and league state into memory.
 */
#include "frontend/shell/LoadPlayerPrefs.h"

#include "data/GameController.h"
#include "data/storage/SavePlayerPrefs.h"
#include "frontend/tournament/League.h"
#include "match/interface/sound/SoundManager.h"

namespace cricket::LoadPlayerPrefs {

void GetSettingsList() {
    loadSoundSettings();
    // The settings are loaded even when there is no sound manager to tell.
    if (SoundManager* sound = GameController::sndController) {
        sound->bgMusicToggle();
        sound->ambientToggle();
    }
}

void GetPremierLeagueTournamentList() {
    // Constructing the object does the reading; it isn't needed afterwards.
    [[maybe_unused]] const League readIntoSharedState;
}

}  // namespace cricket::LoadPlayerPrefs
