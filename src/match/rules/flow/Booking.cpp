/*
 * Turns the field's raw result into a `PlayedBall` and books it in a fixed order: score, close,
 * tell the listener, hand on. `UpdateCurrentBall` is the entry, and accepts one result for each
 * ball put in play. If a rebowl is offered, a wicket is held back from the records until the offer
 * is declined, while a granted one undoes the ball through `RebowlLastBall`. `stage_` records the
 * progress, so that `carryOn` knows after an exception what may still be done without doing it
 * twice.
 */
#include "match/rules/flow/Booking.h"

#include <exception>
#include <utility>

#include "data/GameController.h"
#include "engine/core/Log.h"
#include "match/interface/controls/BattingControls.h"
#include "match/interface/strip/ScoreBoardBallList.h"
#include "match/interface/strip/SixMeters.h"
#include "match/interface/trajectory/BallSimulationManager.h"
#include "match/rules/Crew.h"
#include "match/rules/Panels.h"
#include "match/rules/scoring/BallCheck.h"
#include "match/rules/scoring/BattingForm.h"
#include "match/rules/scoring/MatchFormat.h"
#include "match/rules/scoring/Milestones.h"
#include "match/rules/scoring/Streaks.h"
#include "match/simulation/AIFieldingSetupManager.h"

namespace cricket::rules {
namespace {

/// A shot worth this many makes the computer's captain take note of where it went.
constexpr int kRunsThatMoveTheField = 3;

// An invalid ball that still counts as faced is a no-ball; one that doesn't is a wide, and also a
// no-ball if the field reports an overstep. `freeHit` is read before `updateFreeHit` changes the
// debt, so it describes this ball and not the next.
PlayedBall describe(const BallResult& result) {
    const MatchController& field = *MatchController::instance();
    const bool legal = result.validBall == 1;
    const bool faced = result.canCountBall == 1;
    return {.result = result,
            .noBall = !legal && (faced || field.overStepBall()),
            .wide = !legal && !faced,
            .freeHit = GameController::match.freeHit.owed(),
            .keeperMissed = field.keeperMissedTheBall()};
}

/// Whether the batsmen had passed each other when the ball was taken, which decides who faces after a catch.
bool batsmenCrossed() {
    return MatchController::instance()->strikerZPos() < 0;
}

PlayerInfo& batsmanOf(const PlayedBall& ball) {
    return GameController::battingTeam().player(ball.result.batsmanID);
}

BallOutcome outcomeOf(const PlayedBall& ball) {
    constexpr int kFour = 4;
    const int runs = ball.result.runsScored;
    // The wicket is tested first, so a run-out after two completed runs is `Wicket`, not `Run`.
    if (ball.wicket()) return BallOutcome::Wicket;
    if (runs >= kFour) return runs == kFour ? BallOutcome::Four : BallOutcome::Six;
    return runs == 0 ? BallOutcome::Dot : BallOutcome::Run;
}

void recordTrajectory(const PlayedBall& ball) {
    BallSimulationManager& view = *BallSimulationManager::instance();
    if (!view.CanShowBallSimulation()) return;
    const MatchController& field = *MatchController::instance();
    view.SetBallSimulationData(outcomeOf(ball), field.currentBowlerType(), field.bowlerSide(),
                               field.currentBowlerHand());
}

void updateForm(const PlayedBall& ball) {
    if (GameController::userBats()) {
        IncreaseConfidenceLevel(batsmanOf(ball), ball);
        AIFieldingSetupManager& captain = *AIFieldingSetupManager::instance();
        if (captain.plansTheField && ball.result.runsScored >= kRunsThatMoveTheField) {
            captain.SaveStrikerHittingDirections();
        }
    }
    // Free hits and no-balls leave the loft meter as it was.
    if (GameController::rules().rationsLofts && !ball.freeHit && !ball.noBall) {
        updateLoftMeter(batsmanOf(ball), ball);
    }
}

void updateFreeHit(const PlayedBall& ball) {
    MatchProgress& match = GameController::match;
    // A no-ball earns a free hit only in a limited-overs match.
    match.freeHit.book(ball.noBall && GameController::setup.matchType == MatchType::OneDay, ball.legal());
    // Stored for no-balls in every match type, unlike the free hit above.
    if (ball.noBall) match.noBallFacedBatsmanId = ball.result.batsmanID;
}

std::optional<Milestone> milestoneOf(const PlayedBall& ball) {
    if (ball.wicket() || !GameController::rules().celebrates) return std::nullopt;
    return checkForCelebration(batsmanOf(ball));
}

}  // namespace

void Booking::UpdateCurrentBall(const BallResult& result) {
    if (crew_.status.gameQuit) return;
    // The exchange ends the ball's time in play, so a repeated report of the same ball is logged
    // and dropped.
    if (!std::exchange(crew_.status.ballInPlay, false)) return logError("A ball was not booked: none was in play");
    if (const auto fault = faultIn(result)) {
        logError("A ball was not booked: {}", *fault);
        // Nothing has been recorded yet, so play can simply go on without this ball.
        return crew_.innings.playOn();
    }
    crew_.phases.EnableRun(false);
    SixMeters::instance()->show(false);
    const PlayedBall ball = describe(result);
    stage_ = Stage::Scoring;
    // A fault found half-way leaves the ball as far as it got, rather than take the whole game down.
    try {
        book(ball);
    } catch (const std::exception& error) {
        logError("A ball could not be booked: {}", error.what());
        carryOn(ball);
    }
}

void Booking::carryOn(const PlayedBall& ball) {
    // Only a fault during scoring leaves the closing wholly undone. In `Closing` the wicket may
    // already be in the book, and a second `CurrentBallUpdate` could count it again.
    if (stage_ == Stage::Scoring) {
        try {
            CurrentBallUpdate(ball, batsmenCrossed());
        } catch (const std::exception& error) {
            logError("A ball could not be closed: {}", error.what());
        }
    }
    stage_ = Stage::HandedOn;
    crew_.innings.CheckForOverComplete();
}

void Booking::book(const PlayedBall& ball) {
    // Decided before `score`, which passes the same counters to `tallyRewards`.
    const std::optional<Rebowl> offer = RebowlOffers::dueFor(ball, crew_.counters);
    // Until the offer is over the batsman stays in, and the save stays a ball behind.
    const bool wicketHeld = offer && ball.wicket();
    // Read once and carried along, so that a wicket closed after the offer uses the batsmen's
    // positions from the time of booking.
    const bool crossed = batsmenCrossed();

    score(ball);
    // Taken after `score`, because the check looks at the batsman's record, which should include
    // this ball.
    const std::optional<Milestone> milestone = milestoneOf(ball);
    stage_ = Stage::Closing;
    if (wicketHeld) {
        crew_.book.holdWicket(ball, crossed);
    } else {
        CurrentBallUpdate(ball, crossed);
    }
    if (listener) listener->ballBooked(ball, wicketHeld);
    stage_ = Stage::HandedOn;
    if (!offer) return crew_.aftermath.begin(ball, milestone, Overlay::Shown);

    forbidPause(crew_.status);
    // Captures copies, since the offer is answered after `book` may have returned. A declined
    // offer on a wicket books it now and shows its overlay; one on a four goes on with the overlay
    // withheld, and the ball was closed before the offer opened.
    const auto letStand = [this, ball, milestone, wicketHeld, crossed] {
        if (wicketHeld) CurrentBallUpdate(ball, crossed);
        crew_.aftermath.begin(ball, milestone, wicketHeld ? Overlay::Shown : Overlay::Withheld);
    };
    crew_.offers.open(*offer, {.declined = letStand, .granted = [this, ball] { RebowlLastBall(ball); }});
}

void Booking::score(const PlayedBall& ball) {
    // Opens the ball in the book before form, score and streaks are touched; later steps here rely
    // on that order.
    crew_.book.openBall();
    if (ball.legal()) recordTrajectory(ball);
    updateForm(ball);
    crew_.book.score(ball);
    tallyStreaks(ball);
    tallyRewards(ball, crew_.counters);
    updateFreeHit(ball);

    const BallListEntry entry = listEntryFor(ball);
    ScoreBoardBallList::instance()->AddBall(entry.score, entry.extraInfo);
    ScoreBoardBallList::instance()->SaveBallList();
    refreshScore(crew_.status);
}

// Closes the ball with the same pair that `holdWicket` was given, so the crossing is not read
// again from a field that may have been set up anew.
bool Booking::bookHeldWicket() {
    const auto held = crew_.book.heldWicket();
    if (held) CurrentBallUpdate(held->first, held->second);
    return held.has_value();
}

void Booking::CurrentBallUpdate(const PlayedBall& ball, bool crossed) {
    if (ball.wicket()) {
        forbidPause(crew_.status);
        // The wicket goes in before the innings check, so that the last one can end the innings,
        // and the save comes after both so that it contains them.
        crew_.book.WicketBall(ball, crossed);
        refreshScore(crew_.status);
    }
    crew_.book.closeBall();
    crew_.status.inningsCompleted = CheckForInningsComplete();
    crew_.book.save();
}

void Booking::RebowlLastBall(const PlayedBall& ball) {
    crew_.book.takeBack();
    // The ball taken back may have been the one that completed the innings, and a stale flag would
    // close it at the next check.
    crew_.status.inningsCompleted = false;
    // Puts the debt back as it stood before this ball: a rebowled free hit is a free hit again,
    // and a free hit earned by the ball is withdrawn.
    GameController::match.freeHit.restoreTo(ball.freeHit);
    // The same condition as in `score`: a wide or no-ball stored no trajectory, so removing one
    // would take an earlier ball's.
    if (ball.legal()) BallSimulationManager::instance()->takeBackLastBall();
    ScoreBoardBallList::instance()->RemoveLastBall();
    ScoreBoardBallList::instance()->SaveBallList();
    crew_.book.save();

    refreshScore(crew_.status);
    crew_.status.ScoreStr = fmt::format("{}/{}", inningsRuns(), inningsWickets());
    if (listener) listener->ballTakenBack();
    crew_.innings.playOn();
}

}  // namespace cricket::rules
