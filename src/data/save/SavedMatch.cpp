/*
 * Copies the live game into one value and back, and converts that value to save text or fills it
 * from one. Writing and reading run the same Format walk with different archives. Reading never
 * touches the live game; that changes only through restore().
 */
#include "data/save/SavedMatch.h"

#include "data/save/SaveArchives.h"
#include "data/save/SaveChecks.h"
#include "data/save/SaveFormat.h"
#include "data/xml/XMLParser.h"

namespace cricket {

SavedMatch SavedMatch::capture() {
    return {.setup = GameController::setup,
            .match = GameController::match,
            .testMatch = GameController::testMatch,
            .levels = GameController::levels,
            .TournamentStage = GameController::cup.TournamentStage,
            .over = AutoSave::over,
            .trajectory = AutoSave::trajectory,
            .carried = AutoSave::carried,
            .heldWicket = AutoSave::heldWicket,
            .teams = GameController::TeamList};
}

void SavedMatch::restore() const {
    GameController::setup = setup;
    GameController::match = match;
    GameController::testMatch = testMatch;
    GameController::levels = levels;
    GameController::cup.TournamentStage = TournamentStage;
    AutoSave::over = over;
    AutoSave::trajectory = trajectory;
    AutoSave::carried = carried;
    AutoSave::heldWicket = heldWicket;
    // Copy assignment reuses the vector's storage when its capacity suffices, so the records are
    // overwritten in place; swapping or moving a new vector in would relocate them.
    GameController::TeamList = teams;
}

std::string writeSavedMatch(SavedMatch state) {
    save::Writer writer;
    save::Format(writer, state).document();
    return writer.takeText();
}

SavedMatch readSavedMatch(std::string_view text, const SavedMatch& current) {
    // The last blocks are optional, so a text cut off just before one of them would otherwise pass for whole.
    if (text.rfind("</SavedDetail>") == std::string_view::npos) throw XMLError("the text is cut short");

    const XMLNode root = XMLParser::Parse(text);
    // Starting from current supplies what the save doesn't hold: the play mode, the other teams
    // and absent optional values.
    SavedMatch loaded = current;
    save::Reader reader(root);
    save::Format(reader, loaded).document();
    save::checkPlayable(loaded, current);
    return loaded;
}

}  // namespace cricket
