/*
 * Runs the page on which the teams and the difficulty are picked. The arrows change the indices in
 * `GameController::setup` and the badges are then drawn from there, so the page keeps no choice of
 * its own. `Next` and `Continue` both end in `openNextPage`, which stores the teams and opens the
 * page of the mode. `Continue` settles the overs as well, and for some modes the level or the cup.
 */
#include "frontend/setup/TeamSelection.h"

#include "data/GameController.h"
#include "engine/storage/Preferences.h"
#include "frontend/league/PremierLeague.h"
#include "frontend/setup/ModeKeys.h"
#include "frontend/setup/OverSelection.h"
#include "frontend/setup/PlayingXI.h"
#include "frontend/shell/NavigationBack.h"
#include "services/ads/TarvikAdManager.h"

namespace cricket {
namespace {

void SendFirebaseOvers() {
    constexpr std::pair<PlayMode, int> kCodes[] = {
        {PlayMode::QuickPlay, 1}, {PlayMode::T20Cup, 2}, {PlayMode::WorldCup, 3}};
    // A mode outside the table leaves the stored code as it was.
    for (const auto& [mode, code] : kCodes) {
        if (GameController::inMode(mode)) preferences().setInt("userLastPlayed", code);
    }
}

void openNextPage() {
    // Storing comes before the next page opens, so that page finds the choice settled. In modes
    // other than quick play and the league nothing is opened here.
    SetTeams();
    setFlag(keysOf(GameController::mode()).teamChosen, true);
    if (GameController::inMode(PlayMode::QuickPlay)) PlayingXI::instance()->ShowMe();
    if (GameController::inMode(PlayMode::PremierLeague)) PremierLeague::instance()->ShowMe();
}

}  // namespace

TeamSelection::TeamSelection(const Widgets& widgets) : widgets_(widgets) {
    HideMe();
    bind(widgets_.myTeam, stepMyTeam);
    // This picker steps the same index as the one above; `ShowMe` decides which of the two panels
    // is seen.
    bind(widgets_.tournamentTeam, stepMyTeam);
    bind(widgets_.opponent, stepOpponent);
    widgets_.difficulty.Easy.button.onClick = [this] { SetDifficulty(Difficulty::Easy); };
    widgets_.difficulty.Medium.button.onClick = [this] { SetDifficulty(Difficulty::Medium); };
    widgets_.difficulty.Hard.button.onClick = [this] { SetDifficulty(Difficulty::Hard); };
    widgets_.backButton.onClick = [this] { Back(); };
    widgets_.nextButton.onClick = [this] { Next(); };
}

void TeamSelection::bind(const Picker& picker, void (*move)(Step)) {
    for (const auto& [button, step] : {std::pair{&picker.left, Step::Left}, {&picker.right, Step::Right}}) {
        // The handler keeps the function and the direction by value, but the page by pointer, so
        // the page has to live as long as its buttons can be clicked.
        button->onClick = [this, move, towards = step] {
            move(towards);
            showTeams();
        };
    }
}

void TeamSelection::ShowMe() {
    NavigationBack::enterPage("teamSelection", [this] { Back(); });
    GameController::setup.GameStartsFromSave = false;
    const bool tournament = isTournament(GameController::mode());
    widgets_.QUICKPLAY_PANEL.setVisible(!tournament);
    widgets_.PREMIERLEAGUE_PANEL.setVisible(tournament);
    // The stored teams have to be in place before the badges are drawn.
    restoreTeams();
    showTeams();
    // The difficulty isn't restored: each visit starts at medium, and in quick play this also
    // replaces the stored one.
    SetDifficulty(Difficulty::Medium);
    widgets_.Holder.show();
}

void TeamSelection::HideMe() {
    widgets_.Holder.hide();
}

// Draws the badges of both panels, the hidden one too, so it needn't know the mode.
void TeamSelection::showTeams() const {
    widgets_.myTeam.team.showName(GameController::myTeam());
    widgets_.tournamentTeam.team.showName(GameController::myTeam());
    widgets_.opponent.team.showName(GameController::opponentTeam());
}

void TeamSelection::SetDifficulty(Difficulty difficulty) const {
    GameController::setup.difficultyMode = difficulty;
    widgets_.difficulty.Easy.select(difficulty == Difficulty::Easy);
    widgets_.difficulty.Medium.select(difficulty == Difficulty::Medium);
    widgets_.difficulty.Hard.select(difficulty == Difficulty::Hard);
    if (GameController::inMode(PlayMode::QuickPlay)) preferences().setString("exdiff", toText(difficulty));
}

void TeamSelection::Continue() {
    const PlayMode mode = GameController::mode();
    if (mode == PlayMode::SuperOver) GameController::levels.LevelId = GameController::levels.CurrentLevelCompleted;
    // Without a stored cup, the string in memory stays as it is.
    if (mode == PlayMode::T20Cup && preferences().hasKey("tour")) {
        GameController::cup.tournamentStr = preferences().getString("tour");
    }
    SendFirebaseOvers();
    GameController::setup.oversSelectedIndex = storedOversIndex(mode);
    HideMe();
    openNextPage();
}

void TeamSelection::Next() {
    TarvikAdManager::Instance()->ShowInterstitial();
    HideMe();
    openNextPage();
}

void TeamSelection::Back() {
    TarvikAdManager::Instance()->ShowInterstitial();
    HideMe();
    OverSelection::instance()->ShowMe();
}

}  // namespace cricket
