/*
 * Defines the static records that the game's parts share, a reset that puts them back to their
 * defaults, and a helper that recapitalises words. Nothing ties the records to a scene or an
 * object, so their values last until some code replaces them.
 */
#include "data/GameController.h"

#include "data/achievements/AchievementTable.h"
#include "data/save/AutoSave.h"
#include "data/text/Text.h"

namespace cricket {

std::vector<TeamInfo> GameController::TeamList;
MatchSetup GameController::setup;
MatchProgress GameController::match;
DeliveryState GameController::delivery;
TestMatchState GameController::testMatch;
LevelProgress GameController::levels;
CupProgress GameController::cup;
LeagueProgress GameController::league;
WorldCupProgress GameController::worldCup;
Wallet GameController::wallet;
SoundSettings GameController::settings;
TutorialProgress GameController::tutorials;
MenuState GameController::menu;
SoundManager* GameController::sndController = nullptr;

// Each static field is named by hand, so a new one has to be added here or its old value outlives
// the reset. References taken from team() or striker() dangle once TeamList is cleared.
void GameController::reset() {
    TeamList.clear();
    setup = {};
    match = {};
    delivery = {};
    testMatch = {};
    levels = {};
    cup = {};
    league = {};
    worldCup = {};
    wallet = {};
    settings = {};
    tutorials = {};
    menu = {};
    sndController = nullptr;
    AchievementTable::achie15 = false;
    AutoSave::over = {};
    AutoSave::trajectory = {};
    AutoSave::carried = {};
    AutoSave::heldWicket.reset();
}

std::string GameController::FirstLetterCaps(std::string_view text) {
    const std::vector<std::string> words = split(text, ' ');
    std::string result;
    for (const std::string& word : words) {
        if (word.empty()) continue;
        result += toUpper(word.substr(0, 1)) + toLower(word.substr(1));
        // Compares addresses, not letters, so in "NEW NEW" the first word still gets its space
        // although it equals the last.
        if (&word != &words.back()) result += ' ';
    }
    return result;
}

}  // namespace cricket
