/*
 * Passes calls from the field and the screens on to the crew member that answers for them, and
 * gives the crew its turn in each update. `onCreate` prepares the match before `onStart` starts or
 * resumes it; after that `update` runs the views, the input, the skipping and the replays in this
 * order. Once `gameQuit` is set in the shared status, the updates and sounds stop, though the
 * one-line methods below still pass their calls on.
 */
#include "match/rules/GameMode.h"

#include "data/GameController.h"
#include "frontend/shell/LoadingPanel.h"
#include "frontend/shell/NavigationBack.h"
#include "match/interface/sound/SoundManager.h"
#include "match/interface/strip/ScoreBoard.h"
#include "match/rules/Crew.h"
#include "match/rules/flow/MatchStart.h"

namespace cricket {

// The crew gets a fixed address on the heap, which matters because its members refer back to it.
GameMode::GameMode(const Widgets& widgets) : crew_(std::make_unique<rules::Crew>(widgets)) {}

// Defined here, where `Crew` is complete: the header only declares it, and `unique_ptr` can't
// delete an incomplete type.
GameMode::~GameMode() = default;

void GameMode::onCreate() {
    rules::prepareMatch();
}

void GameMode::onStart() {
    rules::startMatch(*crew_);
}

void GameMode::onSceneLoaded(int buildIndex) {
    // The load of another scene must not clear the flag; only the scene this object belongs to
    // counts.
    if (buildIndex == object().scene().buildIndex()) GameController::match.SceneIsLoading = false;
}

void GameMode::update() {
    if (status().gameQuit) return;
    crew_->views.update();
    crew_->input.update();
    crew_->skipping.update();
    crew_->replays.update();
    // Comes last so that the button follows what the members changed in this same update.
    ScoreBoard::instance()->HidePause(!crew_->pause.allowed());
}

void GameMode::onAppPause(bool paused) {
    // Coming back to the app does nothing here, so a pause isn't lifted by the return alone.
    if (paused) crew_->pause.appPaused();
}

void GameMode::LoadMainMenuScene() {
    // Cleared before the loading screen comes up, so that no back action of the match stays set
    // while the menu loads.
    NavigationBack::instance()->deviceBack = nullptr;
    LoadingPanel::instance()->ShowSceneLoading("MainMenu");
}

void GameMode::PlayGameSound(std::string_view soundType) {
    // Silent once the match is being left, or while there is no sound controller.
    if (!status().gameQuit && GameController::sndController) GameController::sndController->PlayGameSnd(soundType);
}

void GameMode::PlayComentary(std::string_view comentaryType) {
    if (status().gameQuit || !GameController::sndController) return;
    GameController::sndController->PlayCommentarySnd(comentaryType);
}

void GameMode::DeleteKeys() {
    crew_->counters.clear();
    // The grants are cleared through the class and not through `crew_->offers`, so clearing the
    // counters alone would leave them standing.
    rules::RebowlOffers::forgetGrants();
}

// Who answers for what.
// clang-format off
MatchStatus& GameMode::status()                             { return crew_->status; }
// Read-only, unlike `status()`, through which callers can change the shared state.
const RewardCounters& GameMode::counters() const            { return crew_->counters; }
void GameMode::setScoreListener(ScoreListener* listener)    { crew_->booking.listener = listener; }
// Sets the phase alone; showing or hiding the panels that go with it is left to the caller.
void GameMode::UpdateAction(InterfacePhase pageID)          { crew_->status.action = pageID; }

void GameMode::ResetVariables()                             { crew_->innings.NewInnings(); }
void GameMode::IntroCompleted()                             { crew_->innings.IntroCompleted(); }
void GameMode::ShowBowlingScorecard()                       { crew_->innings.ShowBowlingScorecard(); }
// The trajectory view ends in this call too, even when it had nothing to show.
void GameMode::ShowScoreCard()                              { crew_->innings.ShowScoreCard(); }
void GameMode::BowlNextBall()                               { crew_->innings.playOn(); }

void GameMode::UpdateCurrentBall(const BallResult& result)  { crew_->booking.UpdateCurrentBall(result); }
void GameMode::InitAnimation(Celebration type)              { crew_->aftermath.InitAnimation(type); }
void GameMode::AnimationCompleted()                         { crew_->aftermath.AnimationCompleted(); }
void GameMode::batsmanExitStopped()                         { crew_->views.batsmanExitStopped(); }
void GameMode::batsmanEntryStopped()                        { crew_->views.batsmanEntryStopped(); }
int GameMode::dotBallsBowled() const                        { return crew_->counters.count(Counter::Dot); }
Celebration GameMode::lastCelebration() const               { return crew_->aftermath.lastCelebration(); }

void GameMode::ShowBowlingInterface(bool open)              { crew_->phases.ShowBowlingInterface(open); }
void GameMode::speedLocked()                                { crew_->phases.speedLocked(); }
void GameMode::SendBowlingDatasToGame()                     { crew_->phases.SendBowlingDatasToGame(); }
void GameMode::EnableMovement(bool enabled)                 { crew_->phases.EnableMovement(enabled); }
void GameMode::EnableShot(bool enabled)                     { crew_->phases.EnableShot(enabled); }
void GameMode::EnableShotSelection(bool enabled)            { crew_->phases.EnableShotSelection(enabled); }
void GameMode::EnableRun(bool enabled)                      { crew_->phases.EnableRun(enabled); }
void GameMode::EnableCancelRun(bool enabled)                { crew_->phases.EnableCancelRun(enabled); }
void GameMode::GetShotSelected()                            { crew_->gestures.GetShotSelected(); }
void GameMode::InitRun(bool takeRun)                        { crew_->phases.InitRun(takeRun); }
// Goes straight to the field, unlike `InitRun`, so a `MatchController` must exist by then.
void GameMode::CancelRun()                                  { MatchController::instance()->touchCancelRun(); }
void GameMode::ShowTutorial(TutorialHint hint)              { crew_->phases.ShowTutorial(hint); }

// The three kinds of replay share one beginning and differ only in the `ReplayKind` they pass.
void GameMode::GameIsOnReplay()                             { crew_->replays.begin(rules::ReplayKind::Action); }
void GameMode::GameIsOnStumpingReplay()                     { crew_->replays.begin(rules::ReplayKind::Stumping); }
void GameMode::GameIsOnThirdUmpireRunoutReplay()            { crew_->replays.begin(rules::ReplayKind::RunOut); }
void GameMode::GameIsNotOnStumpingReplay()                  { crew_->replays.awaitVerdict(); }
void GameMode::ReplayIsNotShown()                           { crew_->replays.ReplayIsNotShown(); }
void GameMode::ReplayCompleted()                            { crew_->replays.ReplayCompleted(); }
void GameMode::BlinkActionReplay()                          { crew_->replays.BlinkActionReplay(); }
void GameMode::ShowSkipButton(bool shown)                   { crew_->skipping.showAtOnce(shown); }

// Only the flag changes here; `forbidPause` also hides the button at once.
void GameMode::allowPause(bool allowed)                     { crew_->status.CanPauseGame = allowed; }
bool GameMode::isGamePaused() const                         { return crew_->status.isGamePaused; }
void GameMode::GamePaused(bool paused)                      { crew_->pause.GamePaused(paused); }
void GameMode::HideUIMenu(bool hide)                        { crew_->pause.HideUIMenu(hide); }
void GameMode::GameQuitted()                                { crew_->pause.GameQuitted(); }
// clang-format on

}  // namespace cricket
