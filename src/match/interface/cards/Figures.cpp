/*
 * Works out the figures that the screens print, straight from the records passed in or from the
 * current match, and stores nothing.
 */
#include "match/interface/cards/Figures.h"

#include <cstdlib>

#include <fmt/core.h>

#include "data/GameController.h"
#include "data/text/Numbers.h"

namespace cricket {

int GetStrikeRate(const BatsmenInfo& batting) {
    // Multiplied before dividing, in 64 bits: 47 runs off 35 balls is 4700 / 35, which gives 134.
    return batting.BallsPlayed > 0 ? static_cast<int>(100LL * batting.RunsScored / batting.BallsPlayed) : 0;
}

std::string GetEconRate(const BowlerInfo& bowling) {
    const long long balls = bowling.BallsBowled;
    if (balls <= 0) return "0";
    // In whole numbers, so that an exact half is seen as one.
    auto [hundredths, rest] = std::div(100LL * kBallsPerOver * bowling.RunsGiven, balls);
    // With six-ball overs, 1 run off 16 balls is 600 / 16, or 37 with 8 left: an exact half on an
    // odd number, so 38 and 0.38. For 3 runs it is 112 with 8 left, and the even 112 stays.
    if (2 * rest > balls || (2 * rest == balls && hundredths % 2 == 1)) ++hundredths;
    return decimalText(static_cast<float>(hundredths) / 100);
}

std::string_view GetBowlerType(const BowlerInfo& bowling) {
    // A missing rank has to be caught before the switch reads it.
    if (!bowling.bowlingRank) return "-";
    const bool left = bowling.BowlingHand == Hand::Left;
    switch (*bowling.bowlingRank) {
        case BowlingType::Fast: return left ? "LEFT ARM FAST" : "RIGHT ARM FAST";
        case BowlingType::OffSpin: return left ? "LEFT OFF SPIN" : "RIGHT OFF SPIN";
        case BowlingType::LegSpin: return left ? "LEFT LEG SPIN" : "RIGHT LEG SPIN";
        case BowlingType::Medium: return left ? "LEFT ARM MEDIUM" : "RIGHT ARM MEDIUM";
    }
    return "-";
}

std::string runRateText(int runs, int balls) {
    return fmt::format("{:.2f}", balls > 0 ? static_cast<double>(runs) * kBallsPerOver / balls : 0);
}

int runsNeeded() {
    // Not held at zero: it goes negative once the score passes the target.
    return GameController::match.TargetToChase - GameController::battingTeam().currentMatchScores;
}

int ballsLeft() {
    return kBallsPerOver * GameController::match.totalOvers - GameController::battingTeam().currentMatchBalls;
}

}  // namespace cricket
