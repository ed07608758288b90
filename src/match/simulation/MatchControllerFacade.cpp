// The operations of `MatchController` that are one collaborator's business, and what it can tell about the ball.

#include "data/GameController.h"
#include "match/simulation/Cast.h"
#include "match/simulation/MatchController.h"
#include "match/simulation/staging/Cuts.h"
#include "match/simulation/staging/People.h"

namespace cricket {

// Both pointers are null until this has run, and `Play::sound` and `Pause::resume` use them
// unchecked, so it has to come before the first sound or resume.
void MatchController::connect(MatchRules& rules, MatchScreens& screens) {
    cast_->play.rules = &rules;
    cast_->play.screens = &screens;
}

// Replaces the pointer to `Play::noCameras`, which stands in until then, so camera calls have a
// target even before this one.
void MatchController::connect(MatchCameras& cameras) {
    cast_->play.cameras = &cameras;
}

void MatchController::connect(ReviewScreens& screens, const ReviewStage& stage) {
    cast_->reviews.connect(screens, stage);
}

void MatchController::reviewAnswered(bool taken) {
    cast_->reviews.reviewAnswered(taken);
}

bool MatchController::underReview() const {
    return cast_->reviews.underReview();
}

void MatchController::ResetFielders() {
    cast_->placement.ResetFielders();
}

void MatchController::ChangePlayersJersy() {
    sim::ChangePlayersJersy(field());
}

// A pause at time scale 1 stores 1 and sets 0. Resuming puts the 1 back, at once or after a count
// of three real seconds. Once the match has been quit, a resume leaves the clock stopped.
void MatchController::GameIsPaused(bool pauseStatus) {
    cast_->pause.GameIsPaused(pauseStatus);
}

// `Pause` reads this flag at the moment of resuming and does not clear it, so it holds for later
// pauses until set again.
void MatchController::setCanShowCountDown(bool countDown) {
    cast_->play.CanShowCountDown = countDown;
}

void MatchController::computerCanNowBowlNoBall() {
    cast_->bowler.overstep();
}

// The target side is worked out from the matchup at the moment of the call, so the caller need not
// know where the bowler stands.
void MatchController::ActivateBowlerSideChangeViaUI() {
    cast_->bowlersMark.BowlerSideChange(other(bowlerSide()));
}

void MatchController::BlockBowlerSideChange() {
    cast_->bowlersMark.allowSideChange(false);
}

// `SetBowlerSide` takes no argument, so the matchup has to hold the new side before it is called.
void MatchController::RestartBowlerSide(StumpSide side) {
    cast_->play.matchup.bowlerSide = side;
    cast_->bowlersMark.SetBowlerSide();
}

void MatchController::ShotSelected(bool isPower, float shotAngle) {
    cast_->striker.ShotSelected(isPower, shotAngle);
}

void MatchController::MoveLeftSide(bool held) {
    cast_->footwork.MoveLeftSide(held);
}

void MatchController::MoveRightSide(bool held) {
    cast_->footwork.MoveRightSide(held);
}

void MatchController::InitRun(bool takeRun) {
    cast_->running.InitRun(takeRun);
}

void MatchController::touchCancelRun() {
    cast_->running.touchCancelRun();
}

void MatchController::offerShotTutorial() {
    cast_->striker.offerShotTutorial();
}

bool MatchController::lineFreeHit() const {
    return cast_->deadBall.lineFreeHit();
}

// Written to the match's progress and not to the cast, so it does not depend on the state of the
// current delivery.
void MatchController::setLineFreeHit(bool freeHit) {
    GameController::match.freeHit.call(freeHit);
}

// Assigning a fresh value clears the whole record, where `setLineFreeHit` passes on only the call.
void MatchController::resetNoBallVairables() {
    GameController::match.freeHit = {};
}

void MatchController::updateBoundaryBall() {
    cast_->umpire.updateBoundaryBall();
}

void MatchController::ShowReplay() {
    cast_->replays.ShowReplay();
}

void MatchController::SkipReplay() {
    cast_->replays.SkipReplay();
}

void MatchController::initGameIntro() {
    cast_->staging.initGameIntro();
}

void MatchController::StartIntroFielderAnimation() {
    cast_->staging.StartIntroFielderAnimation();
}

// `StopFieldersCelebration` ends in the same `letFieldersRest`, so a change there affects both the
// intro and the celebration.
void MatchController::StopIntroFielderAnimation() {
    cast_->staging.letFieldersRest();
}

void MatchController::IntroCompleted() {
    cast_->staging.IntroCompleted();
}

void MatchController::initBatsmanExit() {
    cast_->staging.initBatsmanExit();
}

void MatchController::batsmanCelebration(Milestone milestone) {
    cast_->staging.batsmanCelebration(milestone);
}

void MatchController::destroyCelebrationBatsman() {
    cast_->staging.destroyCelebrationBatsman();
}

void MatchController::ChangeFieldersToWinningTeam(bool ismyTeamWin) {
    cast_->staging.ChangeFieldersToWinningTeam(ismyTeamWin);
}

void MatchController::SetCeremonyFielders() {
    cast_->staging.SetCeremonyFielders();
}

void MatchController::ShowCeremonyCemera() {
    cast_->staging.ShowCeremonyCemera();
}

void MatchController::AnimateCameraToFieldersCelebration() {
    cast_->staging.AnimateCameraToFieldersCelebration();
}

void MatchController::StopFieldersCelebration() {
    cast_->staging.letFieldersRest();
}

void MatchController::ShowPreviewCamera(bool status) {
    sim::ShowPreviewCamera(cast_->play, status);
}

void MatchController::ShowAllPlayers() {
    sim::ShowAllPlayers(field());
}

void MatchController::ShowBowler(bool shown) {
    field().bowler->show(shown);
}

void MatchController::EnableFielders(bool shown) {
    sim::EnableFielders(field(), shown);
}

void MatchController::EnableAllSkinRenderers(bool shown) {
    sim::EnableAllSkinRenderers(field(), shown);
}

DeliveryPhase MatchController::action() const {
    return cast_->play.action;
}

BowlerKind MatchController::currentBowlerType() const {
    return cast_->play.matchup.currentBowlerType;
}

Hand MatchController::currentBowlerHand() const {
    return cast_->play.matchup.currentBowlerHand;
}

Hand MatchController::currentBatsmanHand() const {
    return cast_->play.matchup.currentBatsmanHand;
}

StumpSide MatchController::bowlerSide() const {
    return cast_->play.matchup.bowlerSide;
}

bool MatchController::overStepBall() const {
    return cast_->play.delivery.overStepBall;
}

// Can go from true back to false within a live ball: `Contacts` clears it when the ball meets bat,
// pads or stumps. A replay's contact leaves it alone.
bool MatchController::wideBall() const {
    return cast_->play.record.wideBall;
}

// The flag of this delivery itself; `lineFreeHit` instead follows the umpire's signal, which may
// already concern the ball to come.
bool MatchController::isFreeHitDelivery() const {
    return cast_->play.delivery.freeHit;
}

// Tests that a time exists, not its value, so a release at time 0 counts. The facts start afresh
// with each playing, so a replay answers false until its own release.
bool MatchController::ballReleased() const {
    return cast_->play.facts.ballReleasedTime.has_value();
}

bool MatchController::ballOnboundaryLine() const {
    return cast_->play.facts.ballOnboundaryLine;
}

bool MatchController::keeperMissedTheBall() const {
    return cast_->play.record.keeperMissed;
}

// Comes from the record, so during a replay it already names the live ball's contact before the
// ball gets there. In a review replay it can say `Pad` while the ball flies on through.
Contact MatchController::contact() const {
    return cast_->play.record.contact;
}

// An empty view stands for no recorded stroke, so callers need no separate check before reading
// it.
std::string_view MatchController::shotPlayed() const {
    const auto& played = cast_->play.record.stroke;
    return played ? nameOf(played->stroke.shot) : std::string_view{};
}

// This is the computed flight's position, not the scene object's. It stays where the flight
// stopped while a fielder holds the ball, or while something else moves the object during
// `pauseTheBall`.
glm::vec3 MatchController::ballPosition() const {
    return cast_->play.ball.position();
}

float MatchController::strikerZPos() const {
    return cast_->play.field.batsman->object.position().z;
}

// The one `Field` that `Play` owns, by reference: changes made through it are seen by the whole
// cast, and it lasts only as long as this controller.
Field& MatchController::field() {
    return cast_->play.field;
}

}  // namespace cricket
