/*
 * Moves the two batsmen between the wickets, counts the runs and offers the run and cancel
 * buttons. The keys or the computer's judgement set takeRun_, and RunnerActions() turns it into a
 * run when the pair can set off, then advances both legs in every step after the ball is struck.
 * Calls are recorded with their time since contact, and a replay repeats them from that record,
 * with callsMade_ as the index of the next one. The parity of runs_ tells which batsman is at
 * which end.
 */
#include "match/simulation/running/Running.h"

#include "data/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "match/simulation/field/ClipNames.h"
#include "match/simulation/field/Headings.h"
#include "match/simulation/staging/Cuts.h"

namespace cricket::sim {

namespace {

constexpr float kRunningSpeed = 6;
// Applied step by step to what speed is left: from 6 he falls below 3 after about one second.
constexpr float kBraking = 0.7F;  ///< The share of his speed that he sheds in a second.
constexpr float kStopsBelowSpeed = 3;
constexpr int kMostRunsOffOneBall = 4;

/// The runs that would win the match; none for a side that isn't chasing.
std::optional<int> targetToWin() {
    const MatchProgress& match = GameController::match;
    const TeamInfo& batting = GameController::battingTeam();
    if (GameController::rules().eachSideBatsTwice()) {
        if (match.currentInnings != kTestInningsCount - 1) return std::nullopt;
        // A side batting twice chases only in the last innings. With a target of 150 and 145 made
        // in this innings, 5 are needed.
        return match.TargetToChase - batting.TMcurrentMatchScores2;
    }
    if (match.currentInnings != 1 && !GameController::rules().chasesAGivenTarget) return std::nullopt;
    return match.TargetToChase - batting.currentMatchScores;
}

/// He gets side-on to the stumps, on the side that the ball has gone to.
void sendUmpireSquare(const Play& play) {
    Person& umpire = *play.field.mainUmpire;
    // A negative x scale mirrors him, so one clip serves both sides.
    umpire.object.setLocalScale({isOnTheOffSideHalf(play.shot().flight.ballAngle) ? -1 : 1, 1, 1});
    umpire.animator.play("UmpireRun_New").speed = 2;
}

}  // namespace

float Running::Leg::progress() const {
    // Metres beyond the middle of the pitch in the direction he runs, negative before it: at z =
    // -5 it is 5 when running towards negative z and -5 the other way.
    return batsman->object.position().z * glm::sign(direction.z);
}

void Running::Leg::turnAndRun() const {
    constexpr float kTurnSeconds = 0.3F;
    batsman->animator.turnInto("run", direction.z > 0 ? 0 : 180, kTurnSeconds);
}

void Running::reset() {
    striker_ = nonStriker_ = {};
    canTakeRun_ = takeRun_ = sentBack_ = aiCancelRun_ = false;
    runs_ = 0;
    callsMade_ = 0;
    button_ = Button::None;
    play_.field.runner->object.setYaw(180);
    play_.field.runner->animator.play(clips::kRunnerIdle).speed = 0.5F;
}

void Running::backUp() {
    nonStriker_.status = Status::GetReady;
    play_.field.runner->animator.crossFade("getReadyNew").speed = 1.3F;
}

void Running::returnToCrease() {
    // Called again in every step, so it acts just once, on a runner who is backing up. The status
    // it sets is what lets canSetOff() allow the first run.
    if (nonStriker_.status != Status::GetReady) return;
    nonStriker_.status = Status::BackToCrease;
    play_.field.runner->animator.crossFade("BackToCreaseNew");
}

void Running::open() {
    canTakeRun_ = true;
    offer(buttonToOffer());
}

void Running::close() {
    canTakeRun_ = false;
    offer(Button::None);
}

bool Running::isRunUnderWay() const {
    return nonStriker_.status == Status::Run || nonStriker_.status == Status::ReachTheCrease;
}

void Running::readKeys() {
    constexpr float kSuicidalMetres = 1.5F;
    if (!play_.matchup.userBats() || play_.replayMode) return;
    if (input().keyPressed(Key::C)) touchCancelRun();
    // The call stays set until the key is released or startRun() uses it up, so it can be made
    // before the pair is ready.
    if (input().keyPressed(Key::D) && !sentBack_ && !throwIsWithin(kSuicidalMetres)) takeRun_ = true;
    if (input().keyReleased(Key::D)) takeRun_ = false;
}

bool Running::throwIsWithin(float metres) const {
    const std::optional<End> end = play_.facts.thrownTo;
    // False until a throw has an end to go to.
    return end && play_.ball.distanceTo(play_.receiverAt(*end).object.position()) < metres;
}

void Running::LookForRunByComputerBatsman() {
    constexpr float kWorthARunMetres = 35;
    constexpr float kSecondsToJudge = 1;
    if (play_.matchup.userBats() || play_.replayMode || !canTakeRun_) return;
    const BallFacts& facts = play_.facts;
    if (facts.ballPickedByFielder) {
        const float dangerMetres = GameController::rules().limitedOvers ? 45 : 50;
        const Vec3 target = play_.receiverAt(facts.thrownTo.value_or(End::Keepers)).object.position();
        // While the ball is still far from its target, an earlier decision stands and running goes
        // on.
        if (play_.ball.distanceTo(target) >= dangerMetres) return;
        takeRun_ = false;
        // Lasts until reset(): once the fielded ball is near, the computer calls no more runs off
        // it. The pair already running is not turned back.
        aiCancelRun_ = true;
    } else if (!aiCancelRun_ && clock().since(facts.shotExecutionTime) > kSecondsToJudge) {
        // Judged afresh in each step, so another run is called after startRun() clears the last
        // one. A nearest pickup of 40 metres is worth a run, one of 30 is not.
        takeRun_ = facts.shortestBallPickupDistance > kWorthARunMetres;
    }
}

void Running::RunnerActions() {
    if (play_.struck() || play_.ball.position().z > markers::kCreaseZ) returnToCrease();
    if (!play_.struck()) return;

    if (play_.replayMode) {
        repeatRecordedCalls();
    } else if (canTakeRun_ && takeRun_ && canSetOff()) {
        // Recorded before startRun() counts it, so that live play keeps callsMade_ equal to the
        // number of recorded calls.
        play_.record.calls.push_back({.at = clock().since(*play_.facts.ballConnectedTiming)});
        startRun();
    }
    advance(nonStriker_);
    advance(striker_);
    offer(buttonToOffer());
}

bool Running::canSetOff() const {
    // A pair still slowing down after a run may turn for the next, but one sent back must first
    // come to a stop.
    return !sentBack_ && (nonStriker_.status == Status::BackToCrease || nonStriker_.status == Status::ComeToHalt);
}

void Running::repeatRecordedCalls() {
    if (callsMade_ >= play_.record.calls.size()) return;
    const RunningCall& call = play_.record.calls[callsMade_];
    if (call.at > clock().since(*play_.facts.ballConnectedTiming)) return;
    if (call.sentBack) {
        cancelRunningBetweenWicket();
    } else if (canSetOff()) {
        // If they can't set off yet, the call isn't counted and is tried again in the next step.
        startRun();
    }
}

void Running::startRun() {
    const Field& field = play_.field;
    // The camera and the umpire move for the first call of the ball alone. The count must rise
    // before the legs are made, because runningSpeed() reads it.
    if (callsMade_++ == 0) {
        if (!play_.replayMode) ShowPreviewCamera(play_, true);
        sendUmpireSquare(play_);
    }
    takeRun_ = false;
    const bool atTheirOwnEnds = runs_ % 2 == 0;
    // The legs belong to directions, not to men: striker_ runs towards negative z and nonStriker_
    // towards positive z. After one run the man who faced the ball is therefore in nonStriker_.
    striker_ = legToward(atTheirOwnEnds ? *field.batsman : *field.runner, -1);
    nonStriker_ = legToward(atTheirOwnEnds ? *field.runner : *field.batsman, 1);
    striker_.turnAndRun();
    nonStriker_.turnAndRun();
}

Running::Leg Running::legToward(Person& batsman, float endSign) const {
    const float runnersSide = play_.matchup.bowlerSide == StumpSide::Left ? 1 : -1;
    const bool isRunner = &batsman == play_.field.runner.get();
    // The runner's lane changes sides with the bowler's, while the batsman keeps his own.
    const float laneX = isRunner ? markers::runnerInitPosition.x * runnersSide : markers::kBatsmanLaneX;
    const Vec3 runningSpot{laneX, 0, markers::kRunningSpotZ * endSign};
    return {&batsman, Status::Run, directionOf(runningSpot - batsman.object.position()), runningSpeed()};
}

float Running::runningSpeed() const {
    const ReplayRecord& record = play_.record;
    // Live play and all but the last recorded call use the normal speed. With two calls recorded,
    // the second raises callsMade_ to 2 and gets the speed below.
    if (!play_.replayMode || callsMade_ < record.calls.size()) return kRunningSpeed;
    // The last run of a replay must bear the umpire out.
    return record.runOut && record.runOut->isRunOut ? 5.8F : 6.2F;
}

void Running::touchCancelRun() {
    if (play_.replayMode || nonStriker_.status != Status::Run || !strikerIsInHisOwnHalf()) return;
    if (sentBack_ || play_.facts.ballOnboundaryLine) return;
    play_.record.calls.push_back({.at = clock().since(*play_.facts.ballConnectedTiming), .sentBack = true});
    cancelRunningBetweenWicket();
}

bool Running::strikerIsInHisOwnHalf() const {
    // The sign flips after an odd number of runs, as he then starts from the other end: with one
    // run made, z = -4 counts as 4, in his own half.
    const float z = play_.field.batsman->object.position().z * (runs_ % 2 == 0 ? 1.F : -1.F);
    return z >= 0 && z <= markers::kCreaseZ;
}

void Running::cancelRunningBetweenWicket() {
    ++callsMade_;
    sentBack_ = true;
    for (Leg* leg : {&striker_, &nonStriker_}) {
        // Reversing the direction also reverses progress(): a man at z = -4 heading for positive z
        // goes from -4 to 4, and is measured against the crease he left.
        leg->direction = -leg->direction;
        leg->turnAndRun();
    }
}

void Running::advance(Leg& leg) {
    if (leg.speed == 0) return;
    // The two arrive separately, but a run is one event, so this leg alone reports and counts it.
    const bool completesTheRun = &leg == &nonStriker_;
    leg.batsman->object.moveBy(leg.direction * (leg.speed * clock().delta()));

    if (leg.status == Status::Run && leg.progress() > markers::kNearCreaseZ) {
        leg.status = Status::ReachTheCrease;
        leg.batsman->animator.crossFade("reachTheCrease", 0.1F);
        if (!completesTheRun) return;
        play_.screens->RunCompleted();
        // The run being finished isn't in runs_ yet: at 3 this is the fourth, and no fifth is
        // offered.
        if (!sentBack_ && runs_ + 1 >= kMostRunsOffOneBall) close();
    } else if (leg.status == Status::ReachTheCrease) {
        const bool strikerComingHome = completesTheRun && !sentBack_ && leg.batsman == play_.field.batsman.get();
        // The man who faced the ball has his own mark when he comes back to his end, which happens
        // on even runs.
        if (leg.progress() <= (strikerComingHome ? markers::kStrikersReachZ : markers::kReachZ)) return;
        leg.status = Status::ComeToHalt;
        if (completesTheRun && !sentBack_) completeRun();
    } else if (leg.status == Status::ComeToHalt) {
        leg.speed *= 1 - kBraking * clock().delta();
        if (leg.speed >= kStopsBelowSpeed) return;
        leg.speed = 0;
        leg.batsman->animator.crossFade("idle");
        // Lifts the bar on new runs. runs_ didn't change, so the next run starts from the same
        // ends.
        if (completesTheRun) sentBack_ = false;
    }
}

void Running::completeRun() {
    const bool runOut = !play_.replayMode && play_.record.runOut && play_.record.runOut->isRunOut;
    // In live play a run out cancels the run. A ball on the boundary line adds none here either,
    // live or replayed.
    if (runOut || play_.facts.ballOnboundaryLine) return;
    ++runs_;
    const std::optional<int> needed = targetToWin();
    if (needed && runs_ >= *needed) close();
}

Running::Button Running::buttonToOffer() const {
    constexpr float kTooLateMetres = 3;
    if (!canTakeRun_ || sentBack_) return Button::None;
    if (nonStriker_.status == Status::Run) return strikerIsInHisOwnHalf() ? Button::Cancel : Button::None;
    // The button goes when the throw is within 3 metres of its receiver, while the key in
    // readKeys() works down to 1.5.
    return throwIsWithin(kTooLateMetres) ? Button::None : Button::Run;
}

void Running::offer(Button button) {
    // Called in every step, so the rules and the screen hear of a button only when it changes.
    if (std::exchange(button_, button) == button) return;
    play_.rules->EnableRun(button == Button::Run);
    play_.rules->EnableCancelRun(button == Button::Cancel);
    if (button != Button::None && play_.matchup.userBats() && !play_.replayMode) {
        play_.screens->showBattingControls(true);
    }
}

}  // namespace cricket::sim
