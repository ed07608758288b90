/*
 * Turns the outcome of one ball into the facing batsman's confidence and loft meter. Both
 * functions write straight into the PlayerInfo they are given and take the match length,
 * difficulty and wickets from GameController. The loft meter also depends on
 * delivery.prevPowerShot, which is read and then cleared here, so it has to be set before
 * updateLoftMeter runs for that ball.
 */
#include "match/rules/scoring/BattingForm.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/GameController.h"

namespace cricket::rules {
namespace {

constexpr int kSix = 6;

constexpr float kFullConfidence = 10;
constexpr float kDotBallConfidence = -0.05F;
constexpr int kLongMatchOvers = 10;
constexpr int kShortMatchOvers = 4;

constexpr float kLowestLoft = 30;
constexpr float kFullLoft = 100;
constexpr float kLoftAfterLoftedShot = 70;
constexpr int kWicketsBeforeTheTail = 6;
constexpr float kLoftLostPerPair = 2;
constexpr float kLoftLostPerPairInTheTail = 2.5F;

/// The runs that refill the meter after a lofted shot: by the length of the match, then easy, medium and hard.
constexpr std::array<std::array<float, 3>, 3> confidenceMultiplier{{{4, 6, 8}, {6, 9, 12}, {8, 12, 16}}};

// Two neighbouring overs choices share a row, and index 4 and up use the last one.
float runsToRefill() {
    const MatchSetup& setup = GameController::setup;
    const auto& row = confidenceMultiplier[std::min(setup.oversSelectedIndex / 2, 2)];
    const Difficulty difficulty = setup.difficultyMode == Difficulty::Unset ? Difficulty::Medium : setup.difficultyMode;
    return row[static_cast<std::size_t>(difficulty)];
}

/// What a shot along the ground adds to the loft meter.
float setConfidence(int scoredRuns, bool isBeaten) {
    if (scoredRuns == kSix) return 0;
    if (scoredRuns == 0) return isBeaten ? -1 : 0;
    // Shares out the 30 points between 70 and 100, rounded up: with 8 runs to refill, a single
    // adds 30 / 8 = 3.75, hence 4.
    return std::ceil((kFullLoft - kLoftAfterLoftedShot) * static_cast<float>(scoredRuns) / runsToRefill());
}

// Wickets count in whole pairs: six down gives 70 - 3 * 2 = 64, seven down 70 - 3 * 2.5 = 62.5.
float loftAfterLoftedShot() {
    const int wickets = GameController::battingTeam().currentMatchWickets;
    const int pairs = wickets / 2;
    const float perPair = wickets <= kWicketsBeforeTheTail ? kLoftLostPerPair : kLoftLostPerPairInTheTail;
    return kLoftAfterLoftedShot - perPair * static_cast<float>(pairs);
}

}  // namespace

void IncreaseConfidenceLevel(PlayerInfo& batsman, const PlayedBall& ball) {
    if (!ball.legal()) return;
    const int overs = GameController::match.totalOvers;
    // Scales the step to the match length: 20 overs give 10 / 20, half of ConfidenceInc, and 5
    // overs give 4 / 5 of it.
    const int fullStepOvers = overs >= kLongMatchOvers ? kLongMatchOvers : kShortMatchOvers;
    const float scoringStep = batsman.ConfidenceInc * static_cast<float>(fullStepOvers) / static_cast<float>(overs);
    const float raised = batsman.ConfidenceVal + (ball.result.runsScored > 0 ? scoringStep : kDotBallConfidence);
    if (raised >= kFullConfidence) {
        batsman.ConfidenceVal = kFullConfidence;
    } else if (ball.result.runsScored != kSix) {
        batsman.ConfidenceVal = raised;
    }
}

void updateLoftMeter(PlayerInfo& batsman, const PlayedBall& ball) {
    float& meter = batsman.LoftMeterFillVal;
    if (GameController::delivery.prevPowerShot) {
        meter = loftAfterLoftedShot();
    } else if (meter < kFullLoft) {
        meter += setConfidence(ball.result.runsScored, ball.wicket());
    }
    meter = std::clamp(meter, kLowestLoft, kFullLoft);
    GameController::delivery.prevPowerShot = false;
}

}  // namespace cricket::rules
