/*
 * Readies the shared match state and starts play, either afresh or from the saved match.
 * prepareMatch runs first and fills GameController with tutorial progress, difficulty, match type
 * and cleared flags. startMatch then restores the streaks and counters and goes to NewGame or
 * ContinueGame. Resuming loads the save first, then rebuilds from it the target, the book, the
 * screens and the field, in that order, before the innings goes on. A save that fails to load
 * leaves by way of abandonDamagedSave, and none of those steps runs.
 */
#include "match/rules/flow/MatchStart.h"

#include <array>
#include <string_view>

#include "data/GameController.h"
#include "data/save/AutoSave.h"
#include "engine/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "frontend/shell/LoadPlayerPrefs.h"
#include "frontend/shell/NavigationBack.h"
#include "match/interface/cards/BattingScorecard.h"
#include "match/interface/cards/BowlingScorecard.h"
#include "match/interface/controls/PreviewScreen.h"
#include "match/interface/strip/ScoreBoard.h"
#include "match/interface/strip/ScoreBoardBallList.h"
#include "match/interface/trajectory/BallSimulationManager.h"
#include "match/rules/Crew.h"
#include "match/rules/Panels.h"
#include "match/rules/scoring/MatchFormat.h"
#include "match/rules/scoring/Squads.h"
#include "match/rules/scoring/Streaks.h"
#include "match/simulation/AIFieldingSetupManager.h"
#include "services/RatePrompt.h"

namespace cricket::rules {
namespace {

/// By mode. The other modes play on whatever was last chosen.
constexpr std::array<std::string_view, 4> kDifficultyKeys{"exdiff", "tourdiff", "premierleaguediff", "wcdiff"};

void GetDifficultyMode() {
    const auto mode = static_cast<std::size_t>(GameController::mode());
    // The mode's number is the index into the keys, so a mode numbered 4 or above returns here and
    // leaves difficultyMode untouched.
    if (mode >= kDifficultyKeys.size()) return;
    GameController::setup.difficultyMode = parseDifficulty(preferences().getString(kDifficultyKeys[mode]));
}

void formatBothSquads() {
    FormatNames(GameController::myTeam());
    FormatNames(GameController::opponentTeam());
}

// Starts from the first innings with no saved progress. Innings are counted from 0.
void NewGame(Crew& crew) {
    // A super over stores both team indexes in the preferences; the other modes skip this.
    if (GameController::inMode(PlayMode::SuperOver)) {
        preferences().setInt("SOMyTeamIndex", GameController::setup.myTeamIndex);
        preferences().setInt("SOOppTeamIndex", GameController::setup.opponentTeamIndex);
    }
    GameMode::instance()->DeleteKeys();
    formatBothSquads();

    MatchProgress& match = GameController::match;
    match.currentInnings = 0;
    // A super chase is given its target; any other is the last match's.
    if (!GameController::rules().chasesAGivenTarget) match.TargetToChase = 0;
    // Comes last, so that the innings opens with its number and target already set.
    crew.innings.NewInnings();
}

// Works the target out again from the loaded scores. An innings that is not a chase leaves
// TargetToChase as it is.
void restoreTarget() {
    MatchProgress& match = GameController::match;
    if (GameController::rules().eachSideBatsTwice()) {
        // With two innings a side, just the last innings has a target, and its index is one below
        // the count.
        if (match.currentInnings == kTestInningsCount - 1) SetTargetToWin();
    } else if (match.currentInnings == 1) {
        // The side now bowling batted first, and the chasers must pass its score: after 150 the
        // target is 151.
        match.TargetToChase = GameController::bowlingTeam().currentMatchScores + 1;
    }
}

// Relies on restoreTarget having run, so that the target is in place when the target screen is
// shown.
void restoreScreens(MatchStatus& status) {
    ScoreBoardBallList::instance()->restore(AutoSave::over.ballListInfo);
    BallSimulationManager::instance()->RetriveBallSimulationData();
    ScoreBoard::instance()->ShowTargetScreen(isChase());
    refreshScore(status);
    BattingScorecard::instance()->RestartGame();
    BowlingScorecard::instance()->ResetBowlingScorecard();
    BowlingScorecard::instance()->RestartGame();
    PreviewScreen::instance()->SetFieldPreview();
}

void restoreField() {
    // Readying the ground for an innings draws a new side for the bowler, over the saved one.
    const MatchProgress saved = GameController::match;
    MatchController& field = *MatchController::instance();
    AIFieldingSetupManager::instance()->SetSavedField();
    field.NewInnings();
    // A free hit still owed when the match was saved is carried over, but not into a Test, where a
    // no-ball earns none.
    field.setLineFreeHit(saved.freeHit.owed() && GameController::setup.matchType == MatchType::OneDay);
    field.ResetFielders();
    // Has to follow NewInnings, which would otherwise replace the saved side. With no side saved,
    // the newly drawn one stands.
    if (saved.BowlerSide) field.RestartBowlerSide(*saved.BowlerSide);
}

// Clears GameStartsFromSave as well, so that the next startMatch does not try to resume unless the
// flag is set again.
void abandonDamagedSave(Crew& crew) {
    AutoSave::setAsideDamagedSave();
    GameController::setup.GameStartsFromSave = false;
    device().showToast("The saved match could not be read. You can play it again.", ToastLength::Long);
    crew.pause.GameQuitted();
}

void ContinueGame(Crew& crew) {
    NavigationBack::instance()->disableDeviceBack = false;
    if (GameController::inMode(PlayMode::PremierLeague)) LoadPlayerPrefs::GetPremierLeagueTournamentList();
    // Everything below reads the loaded match, so a failed load must return before any of it.
    if (!AutoSave::LoadGame()) return abandonDamagedSave(crew);

    formatBothSquads();
    SetTeamIndex();
    SetFielders();
    restoreTarget();
    crew.book.resume();
    restoreScreens(crew.status);
    restoreField();
    // The held wicket's ball goes on to the over check, as it would have when its offer ran out.
    if (crew.booking.bookHeldWicket()) return crew.innings.CheckForOverComplete();
    // Reached when no held wicket was booked: the innings then carries on from where it was saved.
    crew.innings.resume();
}

}  // namespace

// Must run before startMatch. It resets the players' scores, which would wipe those of a match
// already resumed.
void prepareMatch() {
    GameController::tutorials = {
        .battingTutorialCompleted = preferences().getInt(PlayPhases::kBattingTutorialKey) == 1,
        .battingShotTutorialCompleted = preferences().getInt(PlayPhases::kShotTutorialKey) == 1,
        .bowlingTutorialCompleted = preferences().getInt("BowlingTutorial") == 1,
    };
    GetDifficultyMode();
    // A no-ball earns a free hit only in a limited-overs match.
    GameController::setup.matchType = GameController::inMode(PlayMode::TestMatch) ? MatchType::Test : MatchType::OneDay;

    MatchProgress& match = GameController::match;
    match.isQuit = match.gameCompleted = match.InningsCompleted = false;
    // A mode without scorecards returns here, and its players' scores are not reset.
    if (!GameController::rules().hasScorecards) return;
    ResetPlayerScores(GameController::myTeam());
    ResetPlayerScores(GameController::opponentTeam());
}

void startMatch(Crew& crew) {
    // An earlier slow motion or pause may have left another time scale behind.
    clock().setTimeScale(1);
    restoreStreaks();
    crew.counters.restore();
    // Both conditions are needed: a mode that does not save its match starts anew even when the
    // flag is set.
    if (GameController::setup.GameStartsFromSave && GameController::rules().savesMatch) {
        ContinueGame(crew);
    } else {
        NewGame(crew);
    }
    std::string& tournamentStatus = GameController::cup.tournamentStatus;
    // The present status is passed as the default, so it survives when nothing is stored under the
    // key.
    tournamentStatus = preferences().getString("tstatus", tournamentStatus);
    RatePrompt::countCustomEvent();
}

}  // namespace cricket::rules
