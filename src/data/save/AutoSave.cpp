/*
 * Saves the current mode's match as text in the preferences and brings it back. Every key comes
 * from GenerateFileName, so the mode, and for a super over the user's side, must be set before a
 * save, load or delete. Saving writes a capture of the live state.
 */
#include "data/save/AutoSave.h"

#include "data/GameController.h"
#include "data/save/SavedMatch.h"
#include "data/storage/StoredKeys.h"
#include "data/xml/XMLNode.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace cricket {

SavedOver AutoSave::over;
SavedTrajectory AutoSave::trajectory;
CarriedValues AutoSave::carried;
std::optional<HeldWicket> AutoSave::heldWicket;

void AutoSave::SaveInGameMatch() {
    if (!GameController::rules().savesMatch) return;
    preferences().deleteKey(modeKey("Refund"));
    WriteFile(writeSavedMatch(SavedMatch::capture()));
}

bool AutoSave::LoadGame() {
    return ParseSavedMatch(ReadFile());
}

bool AutoSave::ParseSavedMatch(std::string_view result) {
    if (!GameController::rules().savesMatch) return true;
    try {
        // The text is read in full before restore() runs, so an XMLError thrown while reading
        // leaves the live state untouched. Only XMLError becomes false; other exceptions reach the
        // caller.
        readSavedMatch(result, SavedMatch::capture()).restore();
        return true;
    } catch (const XMLError& error) {
        logWarning("The saved match {} can't be loaded: {}", GenerateFileName(), error.what());
        return false;
    }
}

std::string AutoSave::GenerateFileName() {
    switch (GameController::mode()) {
        case PlayMode::QuickPlay: return "Exhibition";
        case PlayMode::T20Cup: return "Tournament";
        case PlayMode::PremierLeague: return "Tour-PremierLeague";
        case PlayMode::WorldCup: return "Tour-WC";
        // Each side has its own key, "SuperOverbat" or "SuperOverbowl", so saving one does not
        // replace the other.
        case PlayMode::SuperOver: return std::string("SuperOver").append(toText(GameController::setup.SuperOverMode));
        case PlayMode::SuperChase: return "SuperChase";
        case PlayMode::TestMatch: return "TestMatch";
        case PlayMode::Practice: break;
    }
    return "";
}

void AutoSave::WriteFile(std::string_view output) {
    preferences().setString(GenerateFileName(), output);
}

std::string AutoSave::ReadFile() {
    return preferences().getString(GenerateFileName());
}

void AutoSave::DeleteFile() {
    preferences().deleteKey(GenerateFileName());
}

void AutoSave::setAsideDamagedSave() {
    setAsideDamaged(GenerateFileName());
}

}  // namespace cricket
