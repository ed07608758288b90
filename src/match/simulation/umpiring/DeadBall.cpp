/*
 * Takes a delivery from the moment the ball is dead to its booking. `call` waits and then runs a
 * ruling, which records a result and either posts it or leaves it in `play_.record` while a replay
 * is offered. On a no-ball the result is rewritten as it is recorded, and the signal that follows
 * settles whether a free hit is called. `post` hands the result to the rules once, however often
 * it is called for that record.
 */
#include "match/simulation/umpiring/DeadBall.h"

#include "data/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "match/simulation/staging/Cuts.h"

namespace cricket::sim {

namespace {

/// A no-ball costs a run and doesn't count toward the over. Byes off it are no-ball runs, and a wide is forgotten.
BallResult asNoBall(BallResult result) {
    // An `extraRun` of 4 becomes 5 with `canCountBall` 0, while 0 or 1 becomes 1 with
    // `canCountBall` 1. `runsScored` is left alone.
    const bool ranAway = result.extraRun > 1;
    result.validBall = 0;
    result.canCountBall = ranAway ? 0 : 1;
    result.extraRun = ranAway ? 5 : 1;
    return result;
}

}  // namespace

bool checkForMatchComplete(int runInThisBall, int currentMatchWickets) {
    const MatchProgress& match = GameController::match;
    if (GameController::inMode(PlayMode::SuperOver) && match.InningsCompleted) return true;
    const int score = GameController::battingTeam().currentMatchScores + runInThisBall;
    // Runs can finish the match only in the second innings of a match with one innings a side:
    // chasing 151, a score of 148 and 3 from this ball are enough.
    const bool chasing = match.currentInnings == 1 && !GameController::rules().eachSideBatsTwice();
    return (chasing && score >= match.TargetToChase) || currentMatchWickets >= match.totalWickets;
}

DeadBall::DeadBall(Play& play, ReplayRequests& replays) : play_(play), replays_(replays) {
    GameController::match.freeHit.call(false);
}

void DeadBall::call(float delay, Sequence ruling) {
    // The flag is read and set in one step, so a second call is logged and its ruling dropped.
    if (std::exchange(play_.facts.isDead, true)) return logError("The ball was called dead twice");
    play_.tasks.start(waitThenRule(delay, std::move(ruling)));
}

Sequence DeadBall::waitThenRule(float delay, Sequence ruling) {
    co_await seconds(delay);
    // The mode is read after the wait. In a replay the ruling never runs, so nothing is recorded
    // or booked a second time.
    if (play_.replayMode) {
        replays_.SkipReplay();
    } else {
        co_await std::move(ruling);
    }
}

Sequence DeadBall::declare(BallResult result, NoBallSignal signal) {
    // Recording comes first because `signalNoBall` reads the stored result, with the no-ball's
    // extra already in it.
    record(result);
    if (!play_.delivery.overStepBall) co_return post();

    co_await signalNoBall(signal);
    // The rules replay a wicket or a boundary themselves, once it is booked.
    if (result.isWicket == 1 || result.isBoundary) co_return post();
    offerReplay();
}

Sequence DeadBall::declareAfterReplay(BallResult result, NoBallSignal signal) {
    if (play_.delivery.canTakeWicket()) {
        // The result stays unbooked while the replay is offered, and waits for `post`.
        record(result);
        offerReplay();
    } else {
        co_await declare(result, signal);
    }
}

void DeadBall::refer(BallResult result, End from) {
    record(result);
    // Set before the branch, so the end is known even when there is no third umpire and the replay
    // is skipped.
    play_.record.referredFrom = from;
    if (!GameController::rules().hasThirdUmpire) return replays_.SkipReplay();

    if (from == End::Keepers) {
        GameController::delivery.stumpingAttempted = true;
        play_.rules->GameIsOnStumpingReplay();
    } else {
        GameController::delivery.runoutThirdUmpireAppeal = true;
        play_.rules->GameIsOnThirdUmpireRunoutReplay();
    }
    replays_.ShowReplay();
}

void DeadBall::record(BallResult result) const {
    // The players are filled in here, so callers needn't name them.
    result.batsmanID = GameController::match.StrikerIndex;
    result.bowlerID = GameController::match.CurrentBowlerIndex;
    play_.record.result = play_.delivery.overStepBall ? asNoBall(result) : result;
}

Sequence DeadBall::signalNoBall(NoBallSignal signal) {
    const BallResult& result = *play_.record.result;
    // Zero when this ball took no wicket, so that only its runs can finish the match. With nine
    // down, a wicket makes it 10.
    const int wickets = result.isWicket == 1 ? GameController::battingTeam().currentMatchWickets + 1 : 0;
    GameController::match.freeHit.call(GameController::setup.matchType == MatchType::OneDay &&
                                       !checkForMatchComplete(result.runsScored + result.extraRun, wickets));

    if (signal.closeUp) driftToEyeLevel(play_, showMainUmpireForSignal(play_));
    play_.field.mainUmpire->animator.play(signal.clip);
    if (signal.saysNoBall) play_.commentary("noball");
    play_.commentary("Free Hit");
    // The wait depends on the free hit settled above, so it has to follow that call.
    co_await seconds(lineFreeHit() ? signal.secondsWithFreeHit : signal.secondsWithout);
}

void DeadBall::offerReplay() const {
    if (!GameController::delivery.canShowReplay) return play_.rules->ReplayIsNotShown();
    play_.rules->GameIsOnReplay();
    replays_.ShowReplay();
}

void DeadBall::post() {
    // Without a result the exchange is never reached, so posting too early doesn't use up the one
    // booking.
    if (!play_.record.result || std::exchange(play_.record.booked, true)) return;
    // Copied, because the rules may start the next ball before `UpdateCurrentBall` returns.
    const BallResult result = *play_.record.result;
    // The free hit is marked as taken before the booking but forgotten only after it, so the rules
    // can still see it. A no-ball has `validBall` 0 and doesn't take it.
    GameController::match.freeHit.takeWith(result.validBall == 1);
    play_.rules->UpdateCurrentBall(result);
    forgetTakenFreeHit();
}

bool DeadBall::lineFreeHit() const {
    return GameController::match.freeHit.called();
}

void DeadBall::forgetTakenFreeHit() const {
    if (GameController::match.freeHit.forgetTaken()) play_.screens->showFreeHitBg(false);
}

}  // namespace cricket::sim
