/*
 * Keeps its own list of the balls booked, and holds the game's live totals and the order of the
 * balls to the rules, giving the first problem found. The checks read `GameController` as it
 * stands, so a ball must already be in the totals when `ballBooked` is called.
 */
#include "autoplay/match/Audit.h"

#include "data/GameController.h"
#include "data/teams/InningsCard.h"

namespace cricket::autoplay {
namespace {

using Problem = Audit::Problem;

Problem checkTotals() {
    return inningsCardProblem(GameController::battingTeam(), GameController::bowlingTeam());
}

bool limitedOvers() {
    return !GameController::inMode(PlayMode::Practice) && !GameController::inMode(PlayMode::TestMatch);
}

// One more than the other side made: after 150, the chase needs 151. A super chase has its target
// from the start; otherwise a first innings, practice and a test match have none.
std::optional<int> target() {
    if (GameController::inMode(PlayMode::SuperChase)) return GameController::match.TargetToChase;
    if (!limitedOvers() || GameController::match.currentInnings == 0) return std::nullopt;
    return GameController::bowlingTeam().currentMatchScores + 1;
}

Problem checkBall(const PlayedBall& ball) {
    const TeamInfo& team = GameController::battingTeam();
    if (ball.wicket() && (ball.noBall || ball.freeHit) && ball.result.wicketType != WicketType::RunOut) {
        return "only a run out falls on a no-ball or a free hit";
    }
    // Takes this ball's runs off to get the score before it. With a target of 151, a four that
    // makes 154 is fine, as it began at 150; one that makes 155 began at 151, when the chase was
    // already won.
    if (target() && team.currentMatchScores - ball.totalRuns() >= *target()) return "the chase went past its target";
    if (limitedOvers() && team.currentMatchBalls > GameController::match.totalOvers * kBallsPerOver) {
        return "the innings went past its last over";
    }
    return checkTotals();
}

}  // namespace

Problem Audit::checkSequence(const Entry& last, const Entry& next) {
    // A new innings starts its overs and bowlers afresh, so only the free hit is checked across
    // the break.
    if (last.innings != next.innings) return next.ball.freeHit ? Problem{"a free hit outlived its innings"} : Problem{};
    const bool sameBowler = last.ball.result.bowlerID == next.ball.result.bowlerID;
    if (last.over == next.over && !sameBowler) return "the bowler changed within an over";
    if (last.over != next.over && sameBowler) return "a bowler bowled two overs in a row";
    // A test match has no free hits.
    const bool freeHitOwed =
        !GameController::inMode(PlayMode::TestMatch) && (last.ball.noBall || (last.ball.freeHit && !last.ball.legal()));
    // After a no-ball, a wide is a free hit and, not being legal, passes it on to the next ball.
    if (freeHitOwed != next.ball.freeHit) return "a free hit follows a no-ball, and lasts until a legal ball";
    return std::nullopt;
}

Problem Audit::ballBooked(const PlayedBall& ball) {
    // The count already includes this ball if it was valid. With six balls an over, the sixth
    // gives 6 - 1 = 5, still over 0; a wide after it gives 6, over 1.
    const int ballsBefore = GameController::battingTeam().currentMatchBalls - ball.result.validBall;
    balls_.push_back({ball, GameController::match.currentInnings, ballsBefore / kBallsPerOver});
    if (Problem problem = checkBall(ball)) return problem;
    return balls_.size() > 1 ? checkSequence(balls_[balls_.size() - 2], balls_.back()) : std::nullopt;
}

Problem Audit::ballTakenBack() {
    // Needs a ball booked and not yet taken back. `ballBooked` adds its entry before it checks, so
    // there is one to remove even after a problem.
    balls_.pop_back();
    return checkTotals();
}

Problem Audit::matchEnded() {
    const MatchProgress& match = GameController::match;
    const TeamInfo& team = GameController::battingTeam();
    // A limited innings ends in one of three ways: overs used up, wickets gone or target reached.
    const bool over = team.currentMatchBalls == match.totalOvers * kBallsPerOver ||
                      team.currentMatchWickets == match.totalWickets ||
                      (target() && team.currentMatchScores >= *target());
    if (limitedOvers() && !over) return "the match ended early";
    if (Problem problem = checkTotals()) return problem;
    return inningsCardProblem(GameController::bowlingTeam(), team);
}

}  // namespace cricket::autoplay
