/*
 * Checks a ball's result against the rules of the game and the players now in the match, and
 * returns the first fault found, or nothing. faultIn looks at the players, then the runs, then the
 * wicket, and the later checks lean on the earlier ones.
 */
#include "match/rules/scoring/BallCheck.h"

#include "data/GameController.h"

namespace cricket::rules {
namespace {

using Fault = std::optional<std::string_view>;

constexpr int kMostRunsOffTheBat = 6;
/// More than any overthrow could bring, and few enough that a ball's total is still a single digit.
constexpr int kMostRunsOffABall = 9;

// Both ends are included. If highest is below lowest, no value fits.
bool within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

bool atTheCrease(int batsman) {
    return batsman == GameController::match.StrikerIndex || batsman == GameController::match.NonStrikerIndex;
}

Fault faultInRuns(const BallResult& result) {
    if (!within(result.validBall, 0, 1) || !within(result.canCountBall, 0, 1) || !within(result.isWicket, 0, 1)) {
        return "a flag is neither 0 nor 1";
    }
    // The runs off the bat are checked first because they set the limit for the extras: after 4
    // off the bat, the extras may be 0 to 5.
    if (!within(result.runsScored, 0, kMostRunsOffTheBat) ||
        !within(result.extraRun, 0, kMostRunsOffABall - result.runsScored)) {
        return "the runs are out of range";
    }
    if (result.validBall == 0 && result.extraRun == 0) return "a wide or a no-ball costs at least one run";
    // canCountBall is 0 for a wide alone. A no-ball has validBall 0 but canCountBall 1, and may
    // bring runs off the bat.
    if (result.canCountBall == 0 && (result.validBall == 1 || result.runsScored > 0)) {
        return "a ball that was not faced is a wide, with no runs off the bat";
    }
    return std::nullopt;
}

Fault faultInWicket(const BallResult& result) {
    const WicketType type = result.wicketType;
    // Relies on Bowled being the first dismissal in the enum and Stumped the last.
    if (type < WicketType::Bowled || type > WicketType::Stumped) return "there is no such dismissal";
    if (!atTheCrease(result.batsmanOut)) return "the dismissed batsman is not at the crease";
    if (type == WicketType::Caught && !within(result.catcherID, 0, kPlayersPerSide - 1)) {
        return "the catcher is not on the field";
    }
    if (type == WicketType::RunOut) {
        // For a run out, catcherID holds the end at which the wicket was broken, not a fielder, so
        // it has its own range.
        if (within(result.catcherID, kRunOutAtStrikersEnd, kRunOutAtBowlersEnd)) return std::nullopt;
        return "a run out is at one end or the other";
    }
    // Run outs have already returned, which leaves a stumping off a wide as the one dismissal
    // accepted from an invalid ball. A stumping off a no-ball is refused.
    const bool stumpedOffWide = type == WicketType::Stumped && result.canCountBall == 0;
    if (result.validBall == 0 && !stumpedOffWide) return "nobody is out that way off a wide or a no-ball";
    return std::nullopt;
}

}  // namespace

Fault faultIn(const BallResult& result) {
    if (!atTheCrease(result.batsmanID)) return "the batsman is not at the crease";
    if (!within(result.bowlerID, 0, GameController::bowlingTeam().playerCount() - 1)) return "there is no such bowler";
    if (const Fault fault = faultInRuns(result)) return fault;
    // The runs check has made sure that isWicket is 0 or 1. With 0, the wicket's other fields are
    // ignored, whatever they hold.
    return result.isWicket == 1 ? faultInWicket(result) : std::nullopt;
}

}  // namespace cricket::rules
