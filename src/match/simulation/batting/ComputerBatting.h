#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "match/simulation/batting/ShotChoice.h"
#include "match/simulation/field/FieldLayouts.h"

namespace cricket::sim {

/// What the computer's batsman knows as the ball leaves the bowler's hand.
struct BattingSituation {
    BallReading ball;
    Hand hand = Hand::Right;
    glm::vec3 stance{0};
    FieldLayout fielders{};
    bool freeHit = false;

    Difficulty difficulty = Difficulty::Medium;
    bool testMatch = false;
    bool powerPlay = false;
    bool chasing = false;
    float requiredRunRate = 0;
    int totalOvers = 0;
    int ballsFaced = 0;  ///< By his side.
    int wicketsLost = 0;
    int teamRank = 0;
    float confidence = 0;
    float loftMeter = 0;
};

struct BattingPlan {
    ShotIntent intent;
    /// The gap he has picked, as a right-hander's heading.
    std::optional<float> AIBallAngle;
};

BattingPlan GetComputerBattingKeyInput(const BattingSituation& situation, Random& random);

}  // namespace cricket::sim
